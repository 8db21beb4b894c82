// Win16 KERNEL: global memory, modules and libraries, resources, strings, time,
// and the C runtime's port access (outp/inp) for the PC timer and speaker.
#pragma once

#include <stdarg.h>

#include <win16/types.h>
#include <win16/dib.h>

// ---------------------------------------------------------------- global memory
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_LOWER GMEM_NOT_BANKED
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_NOTIFY 0x4000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
// GlobalFlags: the lock count in the low byte, and these.
#define GMEM_DISCARDED 0x4000
#define GMEM_LOCKCOUNT 0x00FF

W16_BEGIN_DECLS

// Blocks may be up to 16 MB - 64 KB (0xFF0000 bytes). New memory, and memory
// added by GlobalReAlloc, always reads as zero (GMEM_ZEROINIT or not).
// A moveable block of size 0 is created discarded. GMEM_FIXED blocks keep a
// lock count of 0 and a fixed address.
HGLOBAL GlobalAlloc(UINT uFlags, DWORD dwBytes);
// Grows or shrinks keeping the contents; the handle stays the same. Growth is
// amortised (capacity grows geometrically), so adding one record at a time is
// cheap. A locked moveable block or a fixed block is resized in place only,
// unless GMEM_MOVEABLE allows it to move (then pointers from GlobalLock are
// stale). dwBytes 0 with GMEM_MOVEABLE discards an unlocked discardable block.
// GMEM_MODIFY changes flags only: GMEM_DISCARDABLE, and GMEM_MOVEABLE to make a
// fixed block moveable. Returns 0 on failure (the block is unchanged).
HGLOBAL GlobalReAlloc(HGLOBAL hMem, DWORD dwBytes, UINT uFlags);
// Moveable: increments the lock count (at most 255). NULL for a discarded,
// freed or unknown handle.
LPVOID GlobalLock(HGLOBAL hMem);
// Non-zero while the block is still locked after the decrement.
BOOL GlobalUnlock(HGLOBAL hMem);
// NULL on success; the handle itself when it cannot be freed (a locked block,
// as the Windows 3.1 documentation states); an unknown handle gives itself too.
HGLOBAL GlobalFree(HGLOBAL hMem);
DWORD GlobalSize(HGLOBAL hMem);          // 0 for a discarded or unknown handle
UINT GlobalFlags(HGLOBAL hMem);          // lock count | GMEM_DISCARDABLE | GMEM_DISCARDED
#define GlobalDiscard(h) GlobalReAlloc((h), 0L, GMEM_MOVEABLE)

// ---------------------------------------------------------------- modules
// Every loaded control library and the program itself is a module; its
// HINSTANCE and HMODULE are the same handle.
#define HINSTANCE_ERROR ((HINSTANCE)32)

// By module name (the file name without directory; the extension may be left
// out), case-insensitively; NULL gives the program's module. 0 when not loaded.
HMODULE GetModuleHandle(LPCSTR lpModuleName);
// Copies the module's full path; returns the number of characters copied.
int GetModuleFileName(HINSTANCE hInstance, LPSTR lpFilename, int cbFileName);
// The number of LoadLibrary calls not yet matched by FreeLibrary (1 for the program).
int GetModuleUsage(HINSTANCE hInstance);
// Procedure instances are the procedures themselves.
FARPROC MakeProcInstance(FARPROC lpProc, HINSTANCE hInstance);
void FreeProcInstance(FARPROC lpProc);
// Loads a shared object (dlopen, RTLD_NOW | RTLD_LOCAL). A name with a '/' is a
// path; a bare name is looked for in the current directory, the program's
// directory and the "vbx" directory beside the program's directory. The first
// load runs the library's start-up (LibMain); later loads of the same library
// only count up. Failure answers a value below HINSTANCE_ERROR: 2 file not
// found, 11 not a loadable library, 20 LibMain failed, 0 out of memory.
HINSTANCE LoadLibrary(LPCSTR lpLibFileName);
// Counts down; at 0 calls the library's WEP(WEP_FREE_DLL) and unloads it.
void FreeLibrary(HINSTANCE hLibModule);
// An exported function by name (dlsym); NULL when absent or asked by ordinal.
FARPROC GetProcAddress(HINSTANCE hModule, LPCSTR lpProcName);
#define WEP_SYSTEM_EXIT 1
#define WEP_FREE_DLL 0

// The program's entry point, called by win16main's main with the program's
// instance, no previous instance, the command line (the arguments joined by
// blanks) and SW_SHOWNORMAL.
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

// ---------------------------------------------------------------- resources
// Resources are found per module by type and by name. A name or type is either
// a number (MAKEINTRESOURCE, or a string "#123") or a string matched
// case-insensitively ("Node_Plus" finds NODE_PLUS).
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// What the bytes of each type hold (all numbers little-endian, records packed):
//
// RT_BITMAP: a packed DIB (see <win16/dib.h>): BITMAPINFOHEADER, the full
//   colour table for 1, 4 or 8 bits per pixel (none for 24), bottom-up rows.
// RT_GROUP_ICON: GRPICONDIR (idReserved 0, idType 1, idCount) followed by
//   idCount GRPICONDIRENTRY records (14 bytes each); nID is the number of the
//   RT_ICON resource holding that image.
// RT_ICON: one image: a BITMAPINFOHEADER whose biHeight is twice the icon's
//   height, the colour table, the XOR image rows (bottom-up) and then the AND
//   mask rows (1 bit per pixel, bottom-up, rows padded to 4 bytes; 1 = the
//   screen shows through, in which case the XOR pixel is black).
// RT_GROUP_CURSOR: GRPCURSORDIR (idReserved 0, idType 2, idCount) followed by
//   GRPCURSORDIRENTRY records (14 bytes; wHeight is twice the cursor's height).
// RT_CURSOR: WORD xHotspot, WORD yHotspot, then the image as for RT_ICON. An
//   AND bit of 1 over a white XOR pixel inverts the screen.
// RT_DIALOG: the Win16 dialog template: DWORD style, BYTE item count, WORD x,
//   y, cx, cy (dialog units); menu name (a 0 byte for none, 0xFF followed by a
//   WORD number, or a NUL-terminated string); class name (NUL-terminated, empty
//   for the default dialog class); caption (NUL-terminated); with DS_SETFONT a
//   WORD point size and a NUL-terminated face name. Then each item: WORD x, y,
//   cx, cy, WORD id, DWORD style, the class (one byte 0x80 button, 0x81 edit,
//   0x82 static, 0x83 list box, 0x84 scroll bar, 0x85 combo box, or a
//   NUL-terminated class name), the text (NUL-terminated; 0xFF followed by a
//   WORD for a resource number), and a BYTE count of extra bytes that follow
//   (always 0 from the resource tool).
// RT_MENU: the Win16 menu template: WORD version 0, WORD header size 0, then
//   the items of the menu bar. A popup item is WORD flags (MF_POPUP and
//   others) and its NUL-terminated text, followed by its own items; a command
//   item is WORD flags, WORD id and its text; a separator is a command item
//   with flags MF_SEPARATOR, id 0 and an empty text. MF_END (0x80) is set on
//   the last item of each level.
// RT_STRING: string n lives in block (n >> 4) + 1 at position n & 15; a block
//   holds 16 strings, each a BYTE length and that many characters (no
//   terminator); a missing string has length 0.
// RT_ACCELERATOR: 5-byte entries: BYTE flags (FVIRTKEY, FNOINVERT, FSHIFT,
//   FCONTROL, FALT; 0x80 on the last entry), WORD key (character or virtual
//   key), WORD command id.
// RT_RCDATA: the bytes as written in the script.

#pragma pack(push, 2)
typedef struct tagGRPICONDIR {
  WORD idReserved;
  WORD idType;  // 1 icon, 2 cursor
  WORD idCount;
} GRPICONDIR, GRPCURSORDIR;
typedef struct tagGRPICONDIRENTRY {
  BYTE bWidth;
  BYTE bHeight;
  BYTE bColorCount;  // 0 for 256 colours or more
  BYTE bReserved;
  WORD wPlanes;
  WORD wBitCount;
  DWORD dwBytesInRes;
  WORD nID;
} GRPICONDIRENTRY;
typedef struct tagGRPCURSORDIRENTRY {
  WORD wWidth;
  WORD wHeight;  // twice the cursor's height
  WORD wPlanes;
  WORD wBitCount;
  DWORD dwBytesInRes;
  WORD nID;
} GRPCURSORDIRENTRY;
#pragma pack(pop)

#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

HRSRC FindResource(HINSTANCE hInstance, LPCSTR lpName, LPCSTR lpType);
// A global block (moveable, discardable) holding a copy of the resource; a
// second load of a loaded resource answers the same block.
HGLOBAL LoadResource(HINSTANCE hInstance, HRSRC hResInfo);
// GlobalLock of the loaded block. Loading and locking resources pass the
// "GlobalAlloc" and "GlobalLock" failure switches by.
LPVOID LockResource(HGLOBAL hResData);
#define UnlockResource(h) GlobalUnlock(h)
// Undoes one LoadResource; the block is freed when no load remains. 0 on success.
BOOL FreeResource(HGLOBAL hResData);
DWORD SizeofResource(HINSTANCE hInstance, HRSRC hResInfo);
// Copies string uID (at most cchBufferMax - 1 characters) and a terminator;
// returns the number of characters copied, 0 when there is no such string.
int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);

// ---------------------------------------------------------------- strings
// The character set is ANSI (Windows Latin 1).
int lstrlen(LPCSTR lpString);
LPSTR lstrcpy(LPSTR lpString1, LPCSTR lpString2);
// Copies at most iMaxLength - 1 characters and a terminator.
LPSTR lstrcpyn(LPSTR lpString1, LPCSTR lpString2, int iMaxLength);
LPSTR lstrcat(LPSTR lpString1, LPCSTR lpString2);
// Windows' order: letters compare alphabetically regardless of case first, a
// lower-case letter sorting before its upper-case form only when the strings
// are otherwise equal ("a" < "A" < "b"); punctuation sorts before digits and
// digits before letters. Negative, 0 or positive.
int lstrcmp(LPCSTR lpString1, LPCSTR lpString2);
int lstrcmpi(LPCSTR lpString1, LPCSTR lpString2);
// A pointer below 0x10000 carries one character in its low word: the converted
// character is answered the same way. Otherwise converts in place.
LPSTR AnsiUpper(LPSTR lpString);
LPSTR AnsiLower(LPSTR lpString);
UINT AnsiUpperBuff(LPSTR lpString, UINT cbLength);  // cbLength 0 means 65536
UINT AnsiLowerBuff(LPSTR lpString, UINT cbLength);
LPSTR AnsiNext(LPCSTR lpCurrentChar);  // stays on the terminator
LPSTR AnsiPrev(LPCSTR lpStart, LPCSTR lpCurrentChar);  // stays on lpStart
BOOL IsCharAlpha(char ch);
BOOL IsCharAlphaNumeric(char ch);
BOOL IsCharUpper(char ch);
BOOL IsCharLower(char ch);

// Win16 formatting: %[-][#][0][width][.precision][l](d|i|u|x|X|c|s), "%%".
// Arguments are read as C varargs: without 'l' an int truncated to 16 bits
// (%d of 40000 prints -25536, %u prints 40000); with 'l' a long truncated to 32
// bits (pass LONG/DWORD values; a long is read). Precision is the minimum
// number of digits for numbers and the maximum length for %s; '#' prefixes 0x
// or 0X. A lone '%' at the end prints '%'; an unknown conversion prints its
// character. At most 1023 characters and a terminator are written; returns the
// number of characters written. A NULL %s prints "(null)".
int wsprintf(LPSTR lpOut, LPCSTR lpFmt, ...);
int wvsprintf(LPSTR lpOut, LPCSTR lpFmt, va_list arglist);

// ---------------------------------------------------------------- time
// Milliseconds since the platform started, from the platform clock.
DWORD GetTickCount(void);
DWORD GetCurrentTime(void);

// ---------------------------------------------------------------- ports
// The C runtime's port access. Only the PC timer and speaker are emulated:
// port 0x43 (8253 control word; 0xB6 = counter 2, low byte then high byte,
// mode 3), 0x42 (counter 2's count) and 0x61 (speaker control: bit 0 gates
// counter 2, bit 1 connects it to the speaker; reading answers the last byte
// written, initially 0x30). Other ports read 0xFF and ignore writes. No real
// port is ever touched. outp answers the byte written.
int outp(unsigned port, int value);
int inp(unsigned port);

W16_END_DECLS
