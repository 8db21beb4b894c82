// The file dialog control (VXFILE.VBX, class vxFILE): instance record,
// property numbers and the routines the library's files share.
#pragma once

#include <vxdialog.h>

#include <cstddef>
#include <cstdint>

// Property numbers (position in the property list)
enum FileProp : WORD {
  XP_BACKCOLOR = 1,
  XP_ABOUT = 8,
  XP_ACTION = 9,
  XP_DIALOGUELEFT = 10,
  XP_DIALOGUETOP = 11,
  XP_SHOWHELP = 12,
  XP_DLGTITLE = 13,
  XP_DIRECTORY = 14,
  XP_FILE = 15,
  XP_FILTER = 16,
  XP_FILETITLE = 17,
  XP_HIDEREADONLY = 18,
  XP_OVERWRITEPROMPT = 19,
  XP_ALLOWMULTISELECT = 20,
  XP_COUNT = 21
};

// Laid out byte for byte: the host addresses it by the descriptors' offsets.
#pragma pack(push, 1)
struct FileData {
  int16_t action;         // never written by the control
  int16_t dialogueLeft;
  int16_t dialogueTop;
  int16_t open;           // this control's dialog is on the screen
  int16_t showHelp;
  int16_t hideReadOnly;
  int16_t overWritePrompt;
  int16_t allowMultiSelect;
  HOSTSTRING dlgTitle;
  HOSTSTRING directory;
  HOSTSTRING fileTitle;
  HOSTSTRING file;
  HOSTSTRING filter;
  uint32_t backColor;
};
#pragma pack(pop)

static_assert(offsetof(FileData, open) == 6 && offsetof(FileData, allowMultiSelect) == 14);
static_assert(offsetof(FileData, dlgTitle) == 16 && offsetof(FileData, directory) == 20);
static_assert(offsetof(FileData, fileTitle) == 24 && offsetof(FileData, file) == 28);
static_assert(offsetof(FileData, filter) == 32 && offsetof(FileData, backColor) == 36);
static_assert(sizeof(FileData) == 40);

namespace file {

inline FileData* data(HCTL hctl) { return static_cast<FileData*>(HOSTDEREFCONTROL(hctl)); }

extern const vx::DialogBinding kDialog;

// The five String properties and their fields.
inline constexpr vx::DialogString kStrings[] = {{XP_DLGTITLE, offsetof(FileData, dlgTitle)},
                                                {XP_DIRECTORY, offsetof(FileData, directory)},
                                                {XP_FILETITLE, offsetof(FileData, fileTitle)},
                                                {XP_FILE, offsetof(FileData, file)},
                                                {XP_FILTER, offsetof(FileData, filter)}};
constexpr WORD string_offset(WPARAM prop) {
  for (const vx::DialogString& s : kStrings)
    if (s.prop == prop) return s.offset;
  return 0;
}

// Runs the Open (save = false) or Save dialog for the control.
void show_file(HWND hwnd, HCTL hctl, bool save);

// The error table: host error number and text of an extended error.
DWORD error_number(DWORD code);
const char* error_text(DWORD code);

}  // namespace file
