// The demonstration program: its start, the main window and the About window.
// Each form is one unit: its description (a .form file compiled into the
// program's resources under the form's class name) and its C++ handlers.
#pragma once

#include <classlib/classlib.h>

#include <memory>
#include <string>

namespace demo {

class Tw_about : public cl::Form {
 public:
  explicit Tw_about(cl::Application& app, cl::Form* owner = nullptr);
};

class Tw_mdi_main : public cl::Form {
 public:
  explicit Tw_mdi_main(cl::Application& app);

  Tw_about* about = nullptr;  // the one About window, made at start-up
  bool sched_open() const { return Sched_Open; }
  // The schedule-bars window tells its closing.
  void sched_closed() { Sched_Open = false; }
  // The status-line text of a command number ("" for any other value).
  static std::string status_text(int nMenu);
  // Opens a demonstration modally (hourglass, create, show, free).
  void open_demo(const std::string& form_class);
  // Opens the one schedule-bars MDI child.
  void open_sched();

 private:
  bool Sched_Open = false;
  void LargeButtons1Click();
  void Exit1Click();
};

// Creates a demonstration form by class name (forms.cpp holds the table of the
// built ones); the forms not built yet have no description, so their creation
// raises "Could not load".
std::unique_ptr<cl::Form> create_demo_form(const std::string& form_class, cl::Application& app, cl::Form* owner);

// Program start: the title and the forms in their order. Answers the main window.
Tw_mdi_main* start_program(cl::Application& app);

// The tool bar: button names in their order, and the form each opens.
extern const char* const kToolButtons[20];
extern const char* const kToolForms[20];

// The scripted tour of the headless program. Started before the forms are
// made, it answers the start-up's message boxes as a user would; run_tour
// then drives the main window and answers the number of failed steps.
void start_tour(cl::Application& app, const char* shots_dir);
int run_tour(cl::Application& app, Tw_mdi_main& main);

}  // namespace demo
