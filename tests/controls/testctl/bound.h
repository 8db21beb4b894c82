// The bound data control of the control tests (VXBOUND.VBX, class vxBOUND):
// a control that a data-navigation control names in DataSource. It records
// the fields of each HM_DATAMOVE request it receives and fires DataMove with
// the request's action, so that tests and vbxrun scripts see every move.
#pragma once

#include <stddef.h>
#include <stdint.h>

#pragma pack(push, 1)
struct BoundData {
  int16_t moves;         // requests received
  int16_t action;        // the last request's action
  uint32_t dataControl;  // its data-control handle
  uint32_t sender;       // its sender
  int16_t fixed;         // 1 when its fixed fields held 0x0300, 0, 0xFFFF, 0, 0, 0
};
#pragma pack(pop)

// Property numbers: all but Name and "(About)" read from the block, not saved.
enum BoundProp {
  BOUNDPROP_NAME = 0,
  BOUNDPROP_ABOUT = 1,
  BOUNDPROP_MOVES = 2,
  BOUNDPROP_ACTION = 3,
  BOUNDPROP_DATACONTROL = 4,
  BOUNDPROP_SENDER = 5,
  BOUNDPROP_FIXED = 6,
  BOUNDPROP_COUNT = 7
};

// Event 0: DataMove(nAction as Integer), once per request.
enum BoundEvent { BOUNDEVENT_DATAMOVE = 0 };
