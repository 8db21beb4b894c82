// The demonstration forms by class name. Each built form adds its line to the
// table; a name without one is a form not built yet, whose description is
// missing too, so that its creation raises "Could not load".
#include "demo.h"
#include "Vx_dialg.h"
#include "Vx_fold.h"
#include "Vx_frmfx.h"
#include "Vx_list.h"
#include "Vx_split.h"
#include "Vx_tabs.h"
#include "Vx_tips.h"
#include "Vx_tree.h"
#include "Vx_month.h"
#include "Vx_date.h"
#include "Vx_clock.h"
#include "Vx_text.h"
#include "Vx_move.h"
#include "Vx_clip.h"
#include "Vx_ctrl.h"
#include "Vx_data.h"
#include "Vx_meter.h"
#include "Vx_push.h"
#include "Vx_sched.h"
#include "Vx_slide.h"

#include <map>

namespace demo {

namespace {

using Factory = std::unique_ptr<cl::Form> (*)(cl::Application&, cl::Form*);

template <class F>
std::unique_ptr<cl::Form> make(cl::Application& app, cl::Form* owner) {
  return std::make_unique<F>(app, owner);
}

const std::map<std::string, Factory>& forms() {
  static const std::map<std::string, Factory> table = {
      {"Tw_about", make<Tw_about>},
      {"Tw_vxTree_demo", make<Tw_vxTree_demo>},
      {"Tw_vxlist_demo", make<Tw_vxlist_demo>},
      {"Tw_vxfold_demo", make<Tw_vxfold_demo>},
      {"Tw_vxtabs_demo", make<Tw_vxtabs_demo>},
      {"Tw_vxmonth_demo", make<Tw_vxmonth_demo>},
      {"Tw_vxdate_demo", make<Tw_vxdate_demo>},
      {"Tw_vxclock_demo", make<Tw_vxclock_demo>},
      {"Tw_vxtext_demo", make<Tw_vxtext_demo>},
      {"Tw_vxmove_demo", make<Tw_vxmove_demo>},
      {"Tw_vxclip_demo", make<Tw_vxclip_demo>},
      {"Tw_vxslide_demo", make<Tw_vxslide_demo>},
      {"Tw_vxmeter_demo", make<Tw_vxmeter_demo>},
      {"Tw_vxsched_demo", make<Tw_vxsched_demo>},
      {"Tw_vxpush_demo", make<Tw_vxpush_demo>},
      {"Tw_vxctrl_demo", make<Tw_vxctrl_demo>},
      {"Tw_vxdata_demo", make<Tw_vxdata_demo>},
      {"Tw_vxsplit_demo", make<Tw_vxsplit_demo>},
      {"Tw_frmfx_demo", make<Tw_frmfx_demo>},
      {"Tw_vxtips_demo", make<Tw_vxtips_demo>},
      {"Tw_common_dialog", make<Tw_common_dialog>},
  };
  return table;
}

}  // namespace

std::unique_ptr<cl::Form> create_demo_form(const std::string& form_class, cl::Application& app, cl::Form* owner) {
  auto it = forms().find(form_class);
  if (it != forms().end()) return it->second(app, owner);
  auto f = std::make_unique<cl::Form>(app, owner);
  f->load(form_class);
  return f;
}

}  // namespace demo
