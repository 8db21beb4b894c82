// The host contract: what a control library and the VBX host pass each other.
//
// Records, flags, property and event codes, host messages, the numbered host
// operations and the dispatch entry through which a library reaches the host.
// Shared by the control libraries (common/ defines the forwarding entries
// declared at the end) and by the host (vbxhost/ serves the operations).
//
// Widths follow the platform rule: a value that carries a pointer or a
// procedure is pointer-wide; 16-bit values (windows, messages, property and
// event numbers, picture handles) stay WORD; control handles, host strings,
// host texts, colours and Long values are 32-bit DWORD tokens.
//
// Records keep their fields' order. Fields that were near or far pointers are
// native pointers, so records are larger than their 16-bit originals; each
// record is naturally aligned and its layout is pinned by static_asserts below.
#pragma once

#include <win16/types.h>

#ifdef __cplusplus
#include <cstddef>
#include <cstring>
#else
#include <string.h>
#endif

// ---------------------------------------------------------------------------
// Handles and tokens

typedef DWORD HCTL;        // control handle: a host token, never a pointer; 0 = none
typedef DWORD HOSTSTRING;  // host-owned NUL-terminated text; 0 = none
typedef DWORD HOSTTEXT;    // host-owned counted text (String event parameters); 0 = none
typedef WORD HPIC;         // host picture handle; 0 = no picture

// ---------------------------------------------------------------------------
// Procedures

// The control procedure: (control, window, message, wParam, lParam) -> answer.
typedef LRESULT (*CONTROLPROC)(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);

// A dialog procedure as HOSTDIALOGBOX takes it (the same type as USER's DLGPROC).
typedef BOOL (*HOSTDLGPROC)(HWND hdlg, UINT msg, WPARAM wp, LPARAM lp);

// Library entry points that a host finds by name (GetProcAddress / dlsym):
//   "VBINITCC"  WORD VBINITCC(WORD hostVersion, WORD runtime): 0 = failure; runtime 0 = design time
//   "VBTERMCC"  void VBTERMCC(void): before the library is unloaded
// LibMain and WEP are called by the platform's library start-up and FreeLibrary.
typedef WORD (*VBINITCCPROC)(WORD hostVersion, WORD runtime);
typedef void (*VBTERMCCPROC)(void);

// ---------------------------------------------------------------------------
// Host messages (sent to the control procedure)

#define HM_CREATED          0x1000  // (0, 0): the window exists; create child windows
#define HM_LOADED           0x1001  // (0, 0): the form finished loading (MODELF_LOADEDMSG)
#define HM_GETPROPERTY      0x1003  // (prop, PROPARRAYREQUEST*) -> 0, value at offset 0; or error
#define HM_CHECKPROPERTY    0x1004  // (prop, new value; picture handle in the low word) -> 0 or error
#define HM_SETPROPERTY      0x1005  // (prop, new value) -> 0 or error
#define HM_GETPROPERTYTEXT  0x1008  // (prop, HOSTSTRING* slot) -> 0
#define HM_PROPERTYPOPUP    0x1009  // (prop, 0) -> popup window, 0 when declined
#define HM_MNEMONIC         0x100D  // (0, 0) -> 0
#define HM_DRAGOVER         0x100F  // (0, DRAGINFO* or null)
#define HM_DRAGDROP         0x1010  // (0, DRAGINFO* or null)
#define HM_METHOD           0x1011  // (HMETHOD_ code, METHODARGS*) -> 0
#define HM_DATAMOVE         0x102F  // (0, DATAMOVEREQUEST*): a data-navigation control moves its bound control
#define HM_REFLECTEDCOMMAND 0x2111  // a WM_COMMAND the control sent its parent, same wParam/lParam

// HM_SETPROPERTY's lParam: 16-bit types sign-extended, Long and Color whole
// (zero-extended DWORD), a pointer to the new NUL-terminated text for String
// properties, the picture handle for pictures, a PROPARRAYREQUEST* for arrays.

// HM_METHOD codes
#define HMETHOD_ADDITEM    1
#define HMETHOD_REMOVEITEM 2
#define HMETHOD_CLEAR      10

// HOSTMODE answers
#define HOSTMODE_DESIGN 1
#define HOSTMODE_RUN    2

// ---------------------------------------------------------------------------
// Property types (low byte of PROPERTYDESC::flags) and flags

#define PROPTYPE_STRING  1   // HOSTSTRING kept by the control
#define PROPTYPE_INTEGER 2   // 16 bits, signed
#define PROPTYPE_LONG    3   // 32 bits
#define PROPTYPE_BOOLEAN 4   // 16 bits, non-zero = true
#define PROPTYPE_COLOR   5   // 32 bits, 0x00BBGGRR or 0x80000000 | system colour index
#define PROPTYPE_ENUM    6   // one byte
#define PROPTYPE_PICTURE 12  // 16-bit picture handle
#define PROPTYPE_MASK    0xFFu

#define PROPF_ARRAY     0x00000100u  // indexed through PROPARRAYREQUEST
#define PROPF_STOREDATA 0x00000200u  // host writes the new value at the data offset first
#define PROPF_SETMSG    0x00000400u  // HM_SETPROPERTY follows a change
#define PROPF_HIDDEN    0x00000800u  // not in the design-time list
#define PROPF_ABOUT     0x00001000u  // set only on "(About)"
#define PROPF_READDATA  0x00002000u  // read from the data offset
#define PROPF_READMSG   0x00004000u  // read with HM_GETPROPERTY
#define PROPF_CHECKMSG  0x00008000u  // HM_CHECKPROPERTY before the change
#define PROPF_SAVE      0x00010000u  // part of the saved state
#define PROPF_TEXTMSG   0x00040000u  // display text from HM_GETPROPERTYTEXT
#define PROPF_DEFAULT   0x00400000u  // the descriptor names a default; a new control keeps its own start value

// Model flags
#define MODELF_ARROWS     0x01u  // takes the arrow keys
#define MODELF_TABSTOP    0x02u  // takes the focus, tab stop by default
#define MODELF_MNEMONIC   0x04u  // the caption's access key brings HM_MNEMONIC
#define MODELF_CONTAINER  0x08u  // other controls can be placed on it
#define MODELF_FLAG10     0x10u  // set by some models, read by nothing
#define MODELF_LOADEDMSG  0x20u  // receives HM_LOADED
#define MODELF_INVISIBLE  0x80u  // hidden at run time

// Event parameter types (EVENTDESC::paramTypes)
#define EVPARAM_INTEGER 1
#define EVPARAM_LONG    2
#define EVPARAM_STRING  6

// Picture types (PICTUREINFO::type)
#define PICTYPE_NONE     0
#define PICTYPE_BITMAP   1
#define PICTYPE_METAFILE 2
#define PICTYPE_ICON     3

// HOSTGETPICTUREEX layout word for the record with the palette
#define PICTUREINFO_LAYOUT_EX 0x300

// HOSTSETCONTROLFLAGS bits that the picture check sets
#define CTLFLAG_PALETTE    0x1u  // the picture is a bitmap with a palette
#define CTLFLAG_PICBITMAP  0x4u  // the picture is a bitmap
#define CTLFLAG_PICICON    0x8u  // the picture is an icon (cleared by the check)

// CONTROLMODEL::version of every model
#define CONTROLMODEL_VERSION 0x0300

// ---------------------------------------------------------------------------
// Records

typedef struct tagPROPERTYDESC {
  const char* name;         // "BackColor", "(About)"
  DWORD flags;              // PROPTYPE_ in the low byte, PROPF_ above
  BYTE dataOffset;          // offset of the value in the data block
  BYTE bitField;            // always 0
  DWORD defaultValue;
  const char* enumTexts;    // consecutive NUL-terminated texts ended by an empty one, or null
  BYTE enumMax;             // highest enumeration value
} PROPERTYDESC;

typedef struct tagEVENTDESC {
  const char* name;         // "Change"
  WORD paramCount;
  WORD paramWords;          // parameter size in 16-bit words, as declared
  const WORD* paramTypes;   // paramCount EVPARAM_ codes, first parameter first
  const char* paramText;    // "nIndex as Integer, cText as String"
  DWORD flags;
} EVENTDESC;

// Property and event lists: arrays of pointers ended by a null pointer. An
// entry can instead be a standard code, a small integer from 0xFF00 up stored
// in the pointer slot (never a valid address); the host keeps those properties.
typedef const PROPERTYDESC* const* PROPERTYLIST;
typedef const EVENTDESC* const* EVENTLIST;

typedef struct tagCONTROLMODEL {
  WORD version;                 // CONTROLMODEL_VERSION
  DWORD flags;                  // MODELF_
  CONTROLPROC ctlproc;
  WORD classStyle;              // window class style (CS_DBLCLKS is added by the host)
  DWORD windowStyle;
  WORD dataSize;                // size of the zero-filled data block
  WORD paletteBitmap;           // palette bitmap id (8000)
  const char* defaultName;      // "vxTree"
  const char* className;        // "vxTREE"
  const char* baseClassName;    // standard class it builds on ("LISTBOX", "Button") or null
  PROPERTYLIST properties;
  EVENTLIST events;
  BYTE defaultProperty;
  BYTE defaultEvent;
  BYTE valueProperty;
  WORD controlVersion;          // 0
} CONTROLMODEL;

// One EVENTPARAMS entry per parameter, last parameter first. Integer and Long
// parameters are pointers to the control's variable (int16_t* and int32_t*),
// which the handler may change; a String parameter is a HOSTTEXT value.
// EVENTPARAMS is the block, sized by its initialiser, and decays to the
// EVENTPARAM* that HOSTFIREEVENT takes:
//   EVENTPARAMS params = {(EVENTPARAM)&nYear, (EVENTPARAM)&nMonth};
typedef intptr_t EVENTPARAM;
typedef EVENTPARAM EVENTPARAMS[];

typedef struct tagPROPARRAYREQUEST {
  intptr_t value;       // the element's value; pointer-wide because it can carry a text pointer.
                        // The host zero-fills it; a 32-bit value is read from its low 32 bits.
  WORD indexCount;
  WORD indexType;
  DWORD index;          // element index in the low word
} PROPARRAYREQUEST;

typedef struct tagPICTUREINFO {
  BYTE type;            // PICTYPE_
  WORD handle;          // HBITMAP, HICON or HMETAFILE
  WORD palette;         // HPALETTE, extended layout only (HOSTGETPICTUREEX)
} PICTUREINFO;

typedef struct tagDRAGINFO {
  HCTL source;          // the dragged control
  POINT pt;             // screen coordinates
  WORD state;           // DRAGSTATE_OVER while moving over the control
} DRAGINFO;

#define DRAGSTATE_OVER 2

// HM_DATAMOVE's lParam: the record that a data-navigation control sends its
// bound data control, owned by the sender for the duration of the call.
// Packed: 38 bytes, integers little-endian; the unset fields are never read.
#pragma pack(push, 1)
typedef struct tagDATAMOVEREQUEST {
  WORD signature;       // DATAMOVE_SIGNATURE
  WORD action;          // DATAMOVE_FIRST .. DATAMOVE_LAST
  HCTL dataControl;     // the bound data control (HOSTDATASOURCE's answer)
  HCTL sender;          // the sending control
  DWORD reserved12;     // 0
  WORD reserved16;      // 0xFFFF
  WORD reserved18;      // 0
  DWORD unset20;        // not set by the sender
  WORD reserved24;      // 0
  DWORD reserved26;     // 0
  BYTE unset30[8];      // not set by the sender
} DATAMOVEREQUEST;
#pragma pack(pop)

#define DATAMOVE_SIGNATURE 0x0300
#define DATAMOVE_FIRST     0x40
#define DATAMOVE_NEXT      0x41
#define DATAMOVE_PREVIOUS  0x42
#define DATAMOVE_LAST      0x43

typedef struct tagMETHODARGS {
  DWORD argCount;       // number of arguments
  DWORD arg;            // the method's argument: a HOSTSTRING, or an index in the low word
} METHODARGS;

// ---------------------------------------------------------------------------
// Standard properties and events (STDPROPERTIES, STDEVENTS). The code n stands
// in a list as the 16-bit value -n (0x10000 - n), so Name (1) is 0xFFFF and
// DataSource (41) 0xFFD7.

typedef enum STDPROPERTIES {
  STDPROP_NAME           = 1,
  STDPROP_INDEX          = 2,
  STDPROP_HWND           = 3,
  STDPROP_BACKCOLOR      = 4,
  STDPROP_FORECOLOR      = 5,
  STDPROP_LEFT           = 6,
  STDPROP_TOP            = 7,
  STDPROP_WIDTH          = 8,
  STDPROP_HEIGHT         = 9,
  STDPROP_ENABLED        = 10,
  STDPROP_VISIBLE        = 11,
  STDPROP_MOUSEPOINTER   = 12,
  STDPROP_CAPTION        = 13,
  STDPROP_FONTNAME       = 14,
  STDPROP_FONTBOLD       = 15,
  STDPROP_FONTITALIC     = 16,
  STDPROP_FONTSTRIKE     = 17,
  STDPROP_FONTUNDER      = 18,
  STDPROP_FONTSIZE       = 19,
  STDPROP_TABINDEX       = 20,
  STDPROP_PARENT         = 21,
  STDPROP_DRAGMODE       = 22,
  STDPROP_DRAGICON       = 23,
  STDPROP_BORDERSTYLE    = 24,
  STDPROP_TABSTOP        = 25,
  STDPROP_TAG            = 26,
  STDPROP_HELPCONTEXTID  = 32,
  STDPROP_ALIGN          = 39,
  STDPROP_DATASOURCE     = 41
} STDPROPERTIES;

typedef enum STDEVENTS {
  STDEVENT_CLICK     = 1,
  STDEVENT_DBLCLICK  = 2,
  STDEVENT_DRAGDROP  = 3,
  STDEVENT_DRAGOVER  = 4,
  STDEVENT_GOTFOCUS  = 5,
  STDEVENT_KEYDOWN   = 6,
  STDEVENT_KEYPRESS  = 7,
  STDEVENT_KEYUP     = 8,
  STDEVENT_LOSTFOCUS = 9,
  STDEVENT_MOUSEDOWN = 10,
  STDEVENT_MOUSEMOVE = 11,
  STDEVENT_MOUSEUP   = 12
} STDEVENTS;

#define STDENTRY_FIRST 0xFF00u

// List entries for standard codes, and the tests and decoders for them.
#define PPROP_STD(code) ((const PROPERTYDESC*)(uintptr_t)(0x10000u - (unsigned)(code)))
#define PEVENT_STD(code) ((const EVENTDESC*)(uintptr_t)(0x10000u - (unsigned)(code)))
#define IS_STDENTRY(p) ((uintptr_t)(p) >= STDENTRY_FIRST && (uintptr_t)(p) <= 0xFFFFu)
#define IS_STDPROP(p) IS_STDENTRY(p)
#define IS_STDEVENT(p) IS_STDENTRY(p)
#define STDENTRY_CODE(p) ((int)(0x10000u - (unsigned)(uintptr_t)(p)))  // 1 = Name / Click
#define STDENTRY_WORD(p) ((WORD)(uintptr_t)(p))                        // 0xFFFF = Name / Click

// ---------------------------------------------------------------------------
// Host operations. Each is one call of HOSTDISPATCH with its number and its
// arguments in order. Unnamed numbers up to HOSTOP_LAST are passed through too.

enum {
  HOSTOP_REGISTERMODEL = 0,    // (HINSTANCE, const CONTROLMODEL*) -> WORD, 0 = failure
  HOSTOP_DEREFCONTROL = 1,     // (HCTL) -> void* data block
  HOSTOP_DEFCONTROLPROC = 2,   // (HCTL, HWND, WORD msg, WPARAM, LPARAM) -> LRESULT
  HOSTOP_FIREEVENT = 3,        // (HCTL, WORD event, EVENTPARAMS block or null) -> WORD (ignored)
  HOSTOP_SETPROPERTY = 4,      // (HCTL, WORD prop, LPARAM value) -> WORD error
  HOSTOP_GETPROPERTY = 5,      // (HCTL, WORD prop, void* 4-byte buffer) -> WORD, 0 = success
  HOSTOP_CREATESTRING = 6,     // (WORD segment, const char* text) -> HOSTSTRING
  HOSTOP_FREESTRING = 7,       // (HOSTSTRING)
  HOSTOP_DEREFSTRING = 8,      // (HOSTSTRING) -> char*
  HOSTOP_LOCKSTRING = 9,       // (HOSTSTRING) -> char*, null = failure
  HOSTOP_UNLOCKSTRING = 10,    // (HOSTSTRING)
  HOSTOP_CONTROLWINDOW = 11,   // (HCTL) -> HWND
  HOSTOP_CONTROLMODEL = 13,    // (HCTL) -> const CONTROLMODEL*, null = none
  HOSTOP_SENDMESSAGE = 14,     // (HCTL, WORD msg, WPARAM, LPARAM) -> LRESULT
  HOSTOP_MODE = 18,            // () -> HOSTMODE_DESIGN or HOSTMODE_RUN
  HOSTOP_CREATETEXT = 20,      // (const char* text, WORD length) -> HOSTTEXT
  HOSTOP_FREETEXT = 22,        // (HOSTTEXT)
  HOSTOP_TEXTLENGTH = 24,      // (HOSTTEXT) -> WORD
  HOSTOP_WINDOWCONTROL = 25,   // (HWND) -> HCTL, 0 = the window is no control
  HOSTOP_TWIPSTOPIXELSX = 28,  // (DWORD twips) -> WORD pixels (signed)
  HOSTOP_TWIPSTOPIXELSY = 29,  // (DWORD twips) -> WORD pixels (signed)
  HOSTOP_FREEPICTURE = 33,     // (HPIC)
  HOSTOP_GETPICTURE = 34,      // (HPIC, PICTUREINFO*): fills type and handle, not the palette
  HOSTOP_SETERROR = 37,        // (WORD error, const char* text) -> WORD error
  HOSTOP_DIALOGBOX = 39,       // (HINSTANCE, const char* template, HOSTDLGPROC, LPARAM) -> WORD result
  HOSTOP_VERSION = 47,         // () -> WORD
  HOSTOP_SETCONTROLFLAGS = 51, // (HCTL, DWORD mask, DWORD value)
  HOSTOP_GETPICTUREEX = 54,    // (HPIC, PICTUREINFO*, WORD layout = 0x300): fills all fields
  HOSTOP_CONTROLRECT = 62,     // (HCTL, RECT*)
  HOSTOP_DEREFTEXT = 78,       // (HOSTTEXT) -> char*, NUL-terminated
  HOSTOP_DATASOURCE = 92,      // (HCTL, WORD* that the caller set to 0) -> HCTL, 0 = none
  HOSTOP_LAST = 92
};

// The dispatch entry. args holds the operation's arguments in order, each
// widened to intptr_t: WORD values zero-extended, DWORD values (HCTL,
// HOSTSTRING, HOSTTEXT, masks, twips) zero-extended, LPARAM as is, pointers and
// procedures as their address. The answer is intptr_t: a WORD answer in the low
// 16 bits, a DWORD answer in the low 32 bits, a pointer whole; operations that
// answer nothing answer 0. The host answers 0 for a number it does not serve.
typedef intptr_t (*HOSTDISPATCHPROC)(WORD op, const intptr_t* args);

// Where the host publishes the entry in the task data segment
// (w16_task_data_segment()): the pointer at HOSTDISPATCH_AT, and the offset word
// at HOSTDISPATCH_OFFSETWORD_AT. A host that presents itself as a first-version
// host writes HOSTDISPATCH_V1_OFFSET there; GETHOSTVERSION then answers 0x100
// without calling it.
#define HOSTDISPATCH_AT            0x20
#define HOSTDISPATCH_OFFSETWORD_AT 0x28
#define HOSTDISPATCH_V1_OFFSET     0xBC

#ifdef __cplusplus
extern "C++" {
// Host side: publish (or, with a null proc, withdraw) the entry.
inline void hostdispatch_publish(void* task_ds, HOSTDISPATCHPROC proc, WORD offset_word) {
  std::memcpy(static_cast<char*>(task_ds) + HOSTDISPATCH_AT, &proc, sizeof proc);
  std::memcpy(static_cast<char*>(task_ds) + HOSTDISPATCH_OFFSETWORD_AT, &offset_word, sizeof offset_word);
}
// Library side: read the entry and its offset word.
inline HOSTDISPATCHPROC hostdispatch_read(const void* task_ds) {
  HOSTDISPATCHPROC proc;
  std::memcpy(&proc, static_cast<const char*>(task_ds) + HOSTDISPATCH_AT, sizeof proc);
  return proc;
}
inline WORD hostdispatch_offset_word(const void* task_ds) {
  WORD w;
  std::memcpy(&w, static_cast<const char*>(task_ds) + HOSTDISPATCH_OFFSETWORD_AT, sizeof w);
  return w;
}
}  // extern "C++"
#endif

// ---------------------------------------------------------------------------
// Forwarding entries, compiled into every control library (common/). Each
// passes its arguments unchanged to HOSTDISPATCH and answers the host's answer.
// With no host published, every entry answers 0.

W16_BEGIN_DECLS
intptr_t HOSTCALL(WORD op, const intptr_t* args);  // any operation number 0..92
WORD HOSTREGISTERMODEL(HINSTANCE hinst, const CONTROLMODEL* model);
LPVOID HOSTDEREFCONTROL(HCTL hctl);
LRESULT HOSTDEFCONTROLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp);
WORD HOSTFIREEVENT(HCTL hctl, WORD event, EVENTPARAM* params);
WORD HOSTSETPROPERTY(HCTL hctl, WORD prop, LPARAM value);
WORD HOSTGETPROPERTY(HCTL hctl, WORD prop, LPVOID buffer);
HOSTSTRING HOSTCREATESTRING(WORD segment, LPCSTR text);
void HOSTFREESTRING(HOSTSTRING hs);
LPSTR HOSTDEREFSTRING(HOSTSTRING hs);
LPSTR HOSTLOCKSTRING(HOSTSTRING hs);
void HOSTUNLOCKSTRING(HOSTSTRING hs);
HWND HOSTCONTROLWINDOW(HCTL hctl);
const CONTROLMODEL* HOSTCONTROLMODEL(HCTL hctl);
LRESULT HOSTSENDMESSAGE(HCTL hctl, WORD msg, WPARAM wp, LPARAM lp);
WORD HOSTMODE(void);
HOSTTEXT HOSTCREATETEXT(LPCSTR text, WORD length);
void HOSTFREETEXT(HOSTTEXT ht);
WORD HOSTTEXTLENGTH(HOSTTEXT ht);
HCTL HOSTWINDOWCONTROL(HWND hwnd);
int16_t HOSTTWIPSTOPIXELSX(DWORD twips);
int16_t HOSTTWIPSTOPIXELSY(DWORD twips);
void HOSTFREEPICTURE(HPIC pic);
void HOSTGETPICTURE(HPIC pic, PICTUREINFO* info);
WORD HOSTSETERROR(WORD error, LPCSTR text);
int16_t HOSTDIALOGBOX(HINSTANCE hinst, LPCSTR templ, HOSTDLGPROC proc, LPARAM lp);
WORD HOSTVERSION(void);
void HOSTSETCONTROLFLAGS(HCTL hctl, DWORD mask, DWORD value);
void HOSTGETPICTUREEX(HPIC pic, PICTUREINFO* info, WORD layout);
void HOSTCONTROLRECT(HCTL hctl, RECT* rect);
LPSTR HOSTDEREFTEXT(HOSTTEXT ht);
HCTL HOSTDATASOURCE(HCTL hctl, WORD* reserved);

// 0x100 when the published offset word is HOSTDISPATCH_V1_OFFSET, else HOSTVERSION().
WORD GETHOSTVERSION(void);
W16_END_DECLS

// ---------------------------------------------------------------------------
// Layouts (x86-64 / LP64)

#ifdef __cplusplus
static_assert(sizeof(HCTL) == 4 && sizeof(HOSTSTRING) == 4 && sizeof(HOSTTEXT) == 4 && sizeof(HPIC) == 2);
static_assert(offsetof(CONTROLMODEL, version) == 0 && offsetof(CONTROLMODEL, flags) == 4);
static_assert(offsetof(CONTROLMODEL, ctlproc) == 8 && offsetof(CONTROLMODEL, classStyle) == 16);
static_assert(offsetof(CONTROLMODEL, windowStyle) == 20 && offsetof(CONTROLMODEL, dataSize) == 24);
static_assert(offsetof(CONTROLMODEL, paletteBitmap) == 26 && offsetof(CONTROLMODEL, defaultName) == 32);
static_assert(offsetof(CONTROLMODEL, className) == 40 && offsetof(CONTROLMODEL, baseClassName) == 48);
static_assert(offsetof(CONTROLMODEL, properties) == 56 && offsetof(CONTROLMODEL, events) == 64);
static_assert(offsetof(CONTROLMODEL, defaultProperty) == 72 && offsetof(CONTROLMODEL, defaultEvent) == 73);
static_assert(offsetof(CONTROLMODEL, valueProperty) == 74 && offsetof(CONTROLMODEL, controlVersion) == 76);
static_assert(sizeof(CONTROLMODEL) == 80);
static_assert(offsetof(PROPERTYDESC, flags) == 8 && offsetof(PROPERTYDESC, dataOffset) == 12);
static_assert(offsetof(PROPERTYDESC, bitField) == 13 && offsetof(PROPERTYDESC, defaultValue) == 16);
static_assert(offsetof(PROPERTYDESC, enumTexts) == 24 && offsetof(PROPERTYDESC, enumMax) == 32);
static_assert(sizeof(PROPERTYDESC) == 40);
static_assert(offsetof(EVENTDESC, paramCount) == 8 && offsetof(EVENTDESC, paramWords) == 10);
static_assert(offsetof(EVENTDESC, paramTypes) == 16 && offsetof(EVENTDESC, paramText) == 24);
static_assert(offsetof(EVENTDESC, flags) == 32 && sizeof(EVENTDESC) == 40);
static_assert(offsetof(PROPARRAYREQUEST, value) == 0 && offsetof(PROPARRAYREQUEST, indexCount) == 8);
static_assert(offsetof(PROPARRAYREQUEST, indexType) == 10 && offsetof(PROPARRAYREQUEST, index) == 12);
static_assert(sizeof(PROPARRAYREQUEST) == 16);
static_assert(offsetof(PICTUREINFO, handle) == 2 && offsetof(PICTUREINFO, palette) == 4 && sizeof(PICTUREINFO) == 6);
static_assert(offsetof(DRAGINFO, pt) == 4 && offsetof(DRAGINFO, state) == 8 && sizeof(DRAGINFO) == 12);
static_assert(offsetof(METHODARGS, arg) == 4 && sizeof(METHODARGS) == 8);
static_assert(offsetof(DATAMOVEREQUEST, action) == 2 && offsetof(DATAMOVEREQUEST, dataControl) == 4);
static_assert(offsetof(DATAMOVEREQUEST, sender) == 8 && offsetof(DATAMOVEREQUEST, reserved12) == 12);
static_assert(offsetof(DATAMOVEREQUEST, reserved16) == 16 && offsetof(DATAMOVEREQUEST, reserved18) == 18);
static_assert(offsetof(DATAMOVEREQUEST, unset20) == 20 && offsetof(DATAMOVEREQUEST, reserved24) == 24);
static_assert(offsetof(DATAMOVEREQUEST, reserved26) == 26 && offsetof(DATAMOVEREQUEST, unset30) == 30);
static_assert(sizeof(DATAMOVEREQUEST) == 38);
static_assert(sizeof(EVENTPARAM) == sizeof(void*));
static_assert(HOSTDISPATCH_OFFSETWORD_AT >= HOSTDISPATCH_AT + sizeof(HOSTDISPATCHPROC));
#endif
