// vbxrun's script interpreter: one command a line, output in the order things happen.
#pragma once

#include <vbxhost/vbxhost.h>

#include <cstdio>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace vbxrun {

class Script {
 public:
  Script(FILE* out, FILE* err);
  ~Script();
  // Runs every line; answers false when any line failed.
  bool run(std::istream& in);
  // One line (its number for error messages). Inside an event's handler a
  // line runs no message loop: what it causes waits for the outermost line.
  void exec(const std::string& line, int number);
  bool failed() const { return failed_; }

 private:
  struct Handler {
    std::string control;  // the control's name, upper case
    std::string event;    // upper case
    std::string command;
  };

  void error(const std::string& text);
  void on_event(vbx::Event& ev);
  HCTL control(const std::string& name);
  bool parse_prop(HCTL h, const std::string& word, int* number);
  bool parse_value(HCTL h, int number, const struct Arg& arg, vbx::Value* out, HPIC* loaded);
  std::string format(HCTL h, int number, const vbx::Value& v);
  void command(const std::string& line);
  bool in_handler() const { return depth_ > 0; }
  void pump();
  void paint();

  FILE* out_;
  FILE* err_;
  HWND form_ = 0;
  int line_ = 0;
  bool failed_ = false;
  // 'on' commands run inside events; one that makes its own event fire again
  // stops at this depth instead of running the stack out
  static constexpr int kMaxHandlerDepth = 64;
  int depth_ = 0;
  // a line inside a handler left input, posted messages or timers to the loop
  bool deferred_ = false;
  std::vector<Handler> handlers_;
};

}  // namespace vbxrun
