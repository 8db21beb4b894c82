// The bound data control: model and control procedure.
#include "bound.h"

#include <vxcommon.h>

namespace {

// Defines a data control that keeps the latest HM_DATAMOVE request in its properties and passes
// the action on as a DataMove event, so a test can see what a bound control was sent. The host
// reads the fields straight from BoundData by offset. An offset must fit in a byte, as the cast
// would cut a larger one without warning.
#define OFS(f) static_cast<BYTE>(offsetof(BoundData, f))

const PROPERTYDESC kAbout = {"(About)", PROPTYPE_STRING | PROPF_READMSG | PROPF_TEXTMSG | PROPF_ABOUT, 0, 0, 0,
                             nullptr, 0};
const PROPERTYDESC kMoves = {"Moves", PROPTYPE_INTEGER | PROPF_READDATA, OFS(moves), 0, 0, nullptr, 0};
const PROPERTYDESC kAction = {"Action", PROPTYPE_INTEGER | PROPF_READDATA, OFS(action), 0, 0, nullptr, 0};
const PROPERTYDESC kDataControl = {"DataControl", PROPTYPE_LONG | PROPF_READDATA, OFS(dataControl), 0, 0,
                                   nullptr, 0};
const PROPERTYDESC kSender = {"Sender", PROPTYPE_LONG | PROPF_READDATA, OFS(sender), 0, 0, nullptr, 0};
const PROPERTYDESC kFixed = {"Fixed", PROPTYPE_BOOLEAN | PROPF_READDATA, OFS(fixed), 0, 0, nullptr, 0};

const PROPERTYDESC* const kProperties[] = {PPROP_STD(STDPROP_NAME), &kAbout, &kMoves, &kAction, &kDataControl,
                                           &kSender, &kFixed, nullptr};
// Checks the count only, with one extra for the closing null; the entries must also stand in the
// order of the BOUNDPROP_ numbers.
static_assert(sizeof kProperties / sizeof kProperties[0] == BOUNDPROP_COUNT + 1);

const WORD kActionType[] = {EVPARAM_INTEGER};
// One parameter but two words, because an Integer travels as a far pointer.
const EVENTDESC eDataMove = {"DataMove", 1, 2, kActionType, "nAction as Integer", 0};
const EVENTDESC* const kEvents[] = {&eDataMove, nullptr};

LRESULT control_proc(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

const CONTROLMODEL kModel = {CONTROLMODEL_VERSION, 0, control_proc, 3, WS_CHILD, sizeof(BoundData), 8000,
                             "vxBound", "vxBOUND", nullptr, kProperties, kEvents, BOUNDPROP_MOVES, 0,
                             BOUNDPROP_MOVES, 0};

void record(HCTL hctl, const DATAMOVEREQUEST* rq) {
  BoundData* d = static_cast<BoundData*>(HOSTDEREFCONTROL(hctl));
  // A request without data is neither counted nor reported, though control_proc still answers 1.
  if (!d || !rq) return;
  d->moves = static_cast<int16_t>(d->moves + 1);
  d->action = static_cast<int16_t>(rq->action);
  d->dataControl = rq->dataControl;
  d->sender = rq->sender;
  // Worked out afresh for each request, so it describes the latest one only.
  d->fixed = rq->signature == DATAMOVE_SIGNATURE && rq->reserved12 == 0 && rq->reserved16 == 0xFFFF &&
             rq->reserved18 == 0 && rq->reserved24 == 0 && rq->reserved26 == 0;
  // The handler gets the address of this copy, so writing to its parameter leaves the stored
  // action alone. The event comes last, when d is no longer needed.
  int16_t action = d->action;
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&action)};
  HOSTFIREEVENT(hctl, BOUNDEVENT_DATAMOVE, params);
}

LRESULT control_proc(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case HM_DATAMOVE:
      record(hctl, reinterpret_cast<const DATAMOVEREQUEST*>(lp));
      return 1;
    case HM_CHECKPROPERTY:
      return 0;  // no picture properties
    case HM_GETPROPERTYTEXT:
      return vx::property_text(hctl, wp, lp, BOUNDPROP_ABOUT);
    case HM_PROPERTYPOPUP:
      return vx::property_popup(hctl, hwnd, wp, lp, BOUNDPROP_ABOUT);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

}  // namespace

// A const object would otherwise be local to its file; extern "C" gives it external linkage under
// a plain name.
extern "C" const VxLibrary vx_library = {&kModel, "vxABOUT", VX_PICTURES_BITMAP};
