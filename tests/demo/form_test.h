// The fixture of the demonstration forms' tests: the platform and host
// started, message boxes answered and recorded, one application, one form
// opened as the main window opens it.
#pragma once

#include <gtest/gtest.h>
#include <vxtest/host.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include "demo.h"

#include <memory>
#include <string>
#include <vector>

namespace demotest {

class FormTest : public ::testing::Test {
 protected:
  // Automatic answers are on before any form exists, so a message box raised during creation
  // cannot hold up the test.
  void SetUp() override {
    vxtest::start_host();
    w16_msgbox_set_auto(TRUE);
    w16_msgbox_clear();
    app_ = std::make_unique<cl::Application>();
    app_->set_resources(w16_start_program(W16_MODULE_RESOURCES, ""));
  }
  // The form was created with *app_, so it goes first, and the host stops only when both are gone.
  void TearDown() override {
    form_.reset();
    app_.reset();
    w16_msgbox_set_auto(FALSE);
    vxtest::stop_host(0);
  }
  template <class F>
  F& open(const char* cls) {
    app_->set_cursor(cl::Cursor::HourGlass);
    form_ = demo::create_demo_form(cls, *app_, nullptr);
    form_->show();
    w16_run_until_idle();
    // The cast throws std::bad_cast when cls names a form that is not an F. The reference lasts
    // until the next open() or TearDown(), because form_ owns the form.
    return dynamic_cast<F&>(*form_);
  }
  cl::VbxControl& vbx(const char* name) { return form_->vbx(name); }
  template <class T>
  T& get(const char* name) {
    return form_->get<T>(name);
  }
  int boxes() const { return w16_msgbox_count(); }
  static POINT screen(HWND w, int x, int y) {
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(w, &p);
    return p;
  }
  std::vector<std::string> items(const char* listbox) {
    auto& l = get<cl::ListBox>(listbox);
    std::vector<std::string> out;
    for (int i = 0; i < l.count(); ++i) out.push_back(l.item(i));
    return out;
  }

  std::unique_ptr<cl::Application> app_;
  // Declared after app_, so it is also destroyed before it.
  std::unique_ptr<cl::Form> form_;
};

}  // namespace demotest
