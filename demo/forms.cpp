// The demonstration forms by class name. Each built form adds its line to the
// table; a name without one is a form not built yet, whose description is
// missing too, so that its creation raises "Could not load".
#include "demo.h"
#include "Vx_fold.h"
#include "Vx_list.h"
#include "Vx_tabs.h"
#include "Vx_tree.h"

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
