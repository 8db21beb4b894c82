// The slider demonstration: a slider's value as a time of day, a colour mixed
// from three vertical sliders.
#pragma once

#include <classlib/classlib.h>

#include <string>

namespace demo {

class Tw_vxslide_demo : public cl::Form {
 public:
  explicit Tw_vxslide_demo(cl::Application& app, cl::Form* owner = nullptr);

 private:
  // The time text of a slider value (0 to 144, five minutes a step) in the
  // half day that pm names; 144 is the start of the other half.
  static std::string time_text(int v, bool pm);
  bool FormReady = false;  // the slide handlers act only once the form is made
  void Show_Time();
  void Mix_Color();
};

}  // namespace demo
