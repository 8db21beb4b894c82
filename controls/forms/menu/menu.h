// The menu notification (VXMENU.VBX, class vxMENU): instance record and
// property and event numbers.
#pragma once

#include <vxcommon.h>
#include <vxsubclass.h>

#include <cstddef>
#include <cstdint>

enum MenuProp : WORD {
  MP_ABOUT = 6,
  MP_ACTIVE = 7,
  MP_FORMHANDLE = 8,
  MP_COUNT = 9
};

enum MenuEvent : WORD { ME_MENUSELECT = 0, ME_COUNT = 1 };

#pragma pack(push, 1)
struct MenuData {
  int16_t active;
  int16_t formHandle;   // never written after creation
  HWND subclassed;
  WNDPROC savedProc;
  FARPROC procInstance;
};
#pragma pack(pop)

static_assert(offsetof(MenuData, formHandle) == 2 && offsetof(MenuData, subclassed) == 4);
static_assert(offsetof(MenuData, savedProc) == 6 && offsetof(MenuData, procInstance) == 6 + sizeof(void*));
static_assert(sizeof(MenuData) == 6 + 2 * sizeof(void*));

VXAPI void PREPAREFORM(HCTL hctl, LPARAM target);
