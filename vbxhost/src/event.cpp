// An event's road: HOSTFIREEVENT runs the program's handler before it returns.
#include "host_internal.h"

namespace vbx {

namespace {

// Turns an event fired by a control into an Event record and runs the program's handler on it
// before returning. fire_event starts from the model's event number and builds the parameters from
// the descriptor, while fire_std_event starts from a standard code and searches the model for it.
// Both go through call_handler, which first records the event if the control is painting. Changed
// strings are then copied back to the caller.
constexpr const char* kStdEvents[] = {nullptr,     "Click",   "DblClick", "DragDrop",  "DragOver",
                                      "GotFocus",  "KeyDown", "KeyPress", "KeyUp",     "LostFocus",
                                      "MouseDown", "MouseMove", "MouseUp"};

// "nIndex as Integer, cText as String" -> {"nIndex", "cText"}
std::vector<std::string> param_names(const char* text) {
  std::vector<std::string> out;
  if (!text) return out;
  std::string all = text;
  size_t pos = 0;
  // The test includes the end position, so an empty last piece still yields an entry: "a," gives
  // "a" and an empty name. This keeps names aligned with parameter positions.
  while (pos <= all.size()) {
    size_t comma = all.find(',', pos);
    if (comma == std::string::npos) comma = all.size();
    std::vector<std::string> words;
    std::string w;
    for (size_t i = pos; i <= comma; ++i) {
      // The comma, or the end of the text, reads as a blank, which flushes the last word without
      // indexing past the end.
      char ch = i < comma ? all[i] : ' ';
      if (ch == ' ' || ch == '\t') {
        if (!w.empty()) words.push_back(w);
        w.clear();
      } else {
        w += ch;
      }
    }
    // Skips a leading passing keyword, so "ByVal n as Integer" gives n. The match is
    // case-sensitive.
    size_t k = !words.empty() && (words[0] == "ByVal" || words[0] == "ByRef") ? 1 : 0;
    out.push_back(k < words.size() ? words[k] : std::string());
    pos = comma + 1;
  }
  return out;
}

// Adds an event fired during its control's paint to the paint's record.
void note_paint_event(const Event& ev) {
  Control* c = get_control(ev.control);
  if (!c || !c->painting) return;
  // Event 3 with the integer 10 and the string abc is logged as "3,10,abc;".
  std::string& log = c->paint_events;
  log += std::to_string(ev.number);
  for (const EventParam& p : ev.params) {
    log += ',';
    if (p.integer) log += std::to_string(*p.integer);
    else if (p.long_value) log += std::to_string(*p.long_value);
    else log += p.type == EVPARAM_STRING ? p.text : std::to_string(p.raw);
  }
  log += ';';
}

void call_handler(Event& ev) {
  // Recorded before the handler runs, because the handler can change the values.
  note_paint_event(ev);
  EventHandler h = state().handler;  // a copy: the handler may replace itself
  if (h) h(ev);
}

}  // namespace

const char* std_event_name(int code) {
  if (code >= 1 && code <= 12) return kStdEvents[code];
  return nullptr;
}

const EVENTDESC* event_entry(const Model* m, int number) {
  if (!m || number < 0 || number >= m->event_count) return nullptr;
  return m->model->events[number];
}

void fire_event(Control* c, int number, EVENTPARAM* params) {
  const EVENTDESC* d = event_entry(c->model, number);
  if (!d) return;
  Event ev;
  ev.control = c->hctl;
  ev.number = number;
  // Tested before any field of the descriptor is read. A standard event fired by number reaches
  // the handler without parameters, even if the caller passed some.
  if (IS_STDEVENT(d)) {
    const char* n = std_event_name(STDENTRY_CODE(d));
    ev.name = n ? n : "Std" + std::to_string(STDENTRY_CODE(d));
    call_handler(ev);
    return;
  }
  ev.name = d->name ? d->name : "";
  Model* m = c->model;
  m->param_names.resize(static_cast<size_t>(m->event_count));
  auto& parsed = m->param_names[static_cast<size_t>(number)];
  // Parsed once per event and kept in the model; an empty list also counts as parsed.
  if (!parsed) parsed = param_names(d->paramText);
  const std::vector<std::string>& names = *parsed;
  int count = d->paramCount;
  ev.params.reserve(count > 0 ? static_cast<size_t>(count) : 0);
  for (int i = 0; i < count; ++i) {
    EventParam p;
    p.type = d->paramTypes ? d->paramTypes[i] : EVPARAM_INTEGER;
    if (static_cast<size_t>(i) < names.size()) p.name = names[static_cast<size_t>(i)];
    // The caller's array runs backwards: with three parameters, the first declared one is
    // params[2]. A null array gives zero entries.
    EVENTPARAM entry = params ? params[count - 1 - i] : 0;
    p.raw = entry;
    switch (p.type) {
      case EVPARAM_INTEGER:
        // Points at the control's own variable, so a value the handler writes needs no copying
        // back.
        p.integer = reinterpret_cast<int16_t*>(entry);
        break;
      case EVPARAM_LONG:
        p.long_value = reinterpret_cast<int32_t*>(entry);
        break;
      case EVPARAM_STRING: {
        HOSTTEXT ht = static_cast<HOSTTEXT>(entry);
        const char* t = text_deref(ht);
        // Copied by length, so zero bytes inside the text survive.
        if (t) p.text.assign(t, text_length(ht));
        break;
      }
      default:
        break;
    }
    ev.params.push_back(std::move(p));
  }
  // The handler may destroy the control, so c is not used after this call.
  call_handler(ev);
  // String parameters are passed by reference: the handler's text goes back.
  for (size_t i = 0; params && i < ev.params.size() && i < static_cast<size_t>(count); ++i)
    if (ev.params[i].type == EVPARAM_STRING)
      text_assign(static_cast<HOSTTEXT>(params[static_cast<size_t>(count) - 1 - i]), ev.params[i].text);
}

void fire_std_event(Control* c, int code, std::vector<EventParam>& params) {
  Model* m = c->model;
  // The first entry with this code is fired. If the model lists none, nothing happens and params
  // stay unchanged.
  for (int i = 0; i < m->event_count; ++i) {
    const EVENTDESC* d = m->model->events[i];
    if (IS_STDEVENT(d) && STDENTRY_CODE(d) == code) {
      Event ev;
      ev.control = c->hctl;
      ev.number = i;
      ev.name = std_event_name(code);
      // The handler works on a copy, so only the text has to be handed back afterwards.
      ev.params = params;
      call_handler(ev);
      // by-reference parameters: hand the handler's values back
      for (size_t k = 0; k < params.size() && k < ev.params.size(); ++k) params[k].text = ev.params[k].text;
      return;
    }
  }
}

std::vector<std::string> events(const CONTROLMODEL* model) {
  std::vector<std::string> out;
  Model* m = model_of(model);
  if (!m) return out;
  // Each entry adds one name, empty if it has none, so a position in the list is the event number.
  for (int i = 0; i < m->event_count; ++i) {
    const EVENTDESC* d = m->model->events[i];
    if (IS_STDEVENT(d)) {
      const char* n = std_event_name(STDENTRY_CODE(d));
      out.push_back(n ? n : "Std" + std::to_string(STDENTRY_CODE(d)));
    } else {
      out.push_back(d->name ? d->name : "");
    }
  }
  return out;
}

// An empty handler turns delivery off; events are then dropped after the paint record.
void set_event_handler(EventHandler handler) { state().handler = std::move(handler); }

void set_child_message_handler(ChildMessageHandler handler) { state().child_handler = std::move(handler); }

}  // namespace vbx
