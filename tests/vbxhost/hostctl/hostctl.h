// VXHOSTT.VBX: a control library that shows what the host does to a control
// (class "vxHOSTT"). It calls the host through HOSTDISPATCH directly and
// records the host messages it receives in a log that tests read through the
// exported HOSTT_LOG.
#pragma once

#include <cstdint>

// The data block, byte for byte.
#pragma pack(push, 1)
struct HostTData {
  int16_t count;       // 0   Integer  (property 8)
  int32_t total;       // 2   Long     (9)
  uint8_t mode;        // 6   Enum 0..2 (10)
  uint8_t sentinel;    // 7   0xA5, written at WM_NCCREATE; nothing may touch it
  int16_t flag;        // 8   Boolean  (11)
  uint32_t colour;     // 10  Color    (12)
  uint16_t picture;    // 14  Picture  (13): icons refused by HM_CHECKPROPERTY
  uint32_t text;       // 16  String   (14): HOSTSTRING kept by the control
  int16_t reject;      // 20  Integer  (18): HM_SETPROPERTY refuses negatives
  int16_t preset;      // 22  Integer (HT_PRESET): 5 at WM_NCCREATE, default 42 (PROPF_DEFAULT)
  int16_t items[8];    // 24  Integer array (15)
  uint32_t label;      // 40  String read with HM_GETPROPERTY (16)
};
#pragma pack(pop)

enum HostTProp {
  HT_NAME = 0, HT_LEFT, HT_TOP, HT_WIDTH, HT_HEIGHT, HT_BACKCOLOR, HT_CAPTION, HT_TAG,
  HT_COUNT = 8, HT_TOTAL, HT_MODE, HT_FLAG, HT_COLOUR, HT_PICTURE, HT_TEXT, HT_ITEMS, HT_LABEL,
  HT_ASK, HT_REJECT, HT_WRITEONLY, HT_DATASOURCE, HT_HWND, HT_DRAGMODE, HT_FONTNAME, HT_FONTSIZE,
  HT_FONTBOLD, HT_TIMER, HT_MOUSEPOINTER, HT_ENABLED, HT_VISIBLE, HT_PRESET, HT_TABSTOP,
  HT_PARENT, HT_PROPCOUNT
};

enum HostTEvent { HE_CLICK = 0, HE_ASK, HE_CHANGED, HE_MOUSEDOWN, HE_DBLCLICK, HE_DRAGDROP, HE_DRAGOVER, HE_PAINTED, HE_TICK, HE_KEYDOWN, HE_KEYPRESS, HE_LOADED, HE_MOUSEUP };

// HM_METHOD codes the control answers.
enum { HT_METHOD_COMMAND = 1, HT_METHOD_DATAMOVE = 3, HT_METHOD_CLICK = 4, HT_METHOD_CTLCOLOR = 5 };

// The window class that VBINITCC registers at design time and VBTERMCC unregisters.
#define HOSTT_POPUP_CLASS "vxHOSTTP"

#define HOSTT_ERR_REJECT 30001
#define HOSTT_ERR_INDEX 73

typedef const char* (*HOSTTLOGPROC)(void);
typedef void (*HOSTTCLEARPROC)(void);
