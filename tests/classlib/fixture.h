// Class-library tests: the platform and host started, message boxes answered
// automatically and recorded, one application per test.
#pragma once

#include <classlib/classlib.h>
#include <gtest/gtest.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <memory>
#include <string>
#include <vector>

namespace cltest {

class ClassLibTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A form from a description, handlers bound first; the form is owned by the test.
  cl::Form* load(const std::string& text, const std::map<std::string, cl::Handler>& handlers = {});
  // The message boxes shown so far, oldest first.
  std::vector<std::string> boxes() const;
  // Runs messages until none is left.
  void pump() { w16_run_until_idle(); }
  POINT screen(cl::WinControl& w, int x, int y) const;
  void click(cl::WinControl& w, int x, int y);

  std::unique_ptr<cl::Application> app_;
  std::vector<std::unique_ptr<cl::Form>> forms_;
  std::vector<std::string> log_;
  cl::Handler note(const std::string& what) {
    return [this, what](cl::EventArgs&) { log_.push_back(what); };
  }
};

}  // namespace cltest
