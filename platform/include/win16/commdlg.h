// Win16 COMMDLG: the file open and save, font and colour dialogs.
//
// The structures keep the Win16 field order; pointers and procedures are
// pointer-wide (see win16/types.h), so their native sizes differ from the Win16
// ones. lStructSize holds the Win16 size all the same: 72 for OPENFILENAME, 46
// for CHOOSEFONT and 32 for CHOOSECOLOR; any other value fails with
// CDERR_STRUCTSIZE.
//
// Paths are Win16 paths ("C:\\DATA\\REPORT.TXT") on the platform's drive map (see
// win16/ext_commdlg.h): backslashes, matched without regard to case, answered
// with the names as they are stored.
#pragma once

#include <win16/types.h>
#include <win16/gdi.h>

W16_BEGIN_DECLS

// A dialog hook sees every message of the dialog before the dialog does; a
// non-zero answer means the hook handled it (for WM_CTLCOLOR: the brush that,
// with the DC colours the hook set, paints the dialog and its controls). Its
// first message is WM_INITDIALOG, once the dialog has filled its controls, with
// the structure in lParam; the colour dialog takes its size after it, so that
// its hook gets a WM_SIZE before the dialog shows (and one at full open).
typedef UINT (CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT (CALLBACK* LPCFHOOKPROC)(HWND, UINT, WPARAM, LPARAM);
typedef UINT (CALLBACK* LPCCHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

// ---------------------------------------------------------------- file dialogs
typedef struct tagOFN {
  DWORD lStructSize;          // 72
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;         // description and pattern pairs, each NUL-ended, two NULs at the end
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;         // 1-based pair; 0 is the first pair
  LPSTR lpstrFile;            // in: start name or pattern; out: the full path
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;       // out: the name without its path
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  UINT nFileOffset;           // out: offset of the name in lpstrFile
  UINT nFileExtension;        // out: offset of the extension in lpstrFile
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
} OPENFILENAME, *LPOPENFILENAME;

#define OFN_READONLY 0x00000001L          // in: Read Only checked; out: as the user left it
#define OFN_OVERWRITEPROMPT 0x00000002L
#define OFN_HIDEREADONLY 0x00000004L
#define OFN_SHOWHELP 0x00000010L
#define OFN_ENABLEHOOK 0x00000020L
#define OFN_ALLOWMULTISELECT 0x00000200L
#define OFN_EXTENSIONDIFFERENT 0x00000400L  // out: the extension is not lpstrDefExt
#define OFN_PATHMUSTEXIST 0x00000800L
#define OFN_FILEMUSTEXIST 0x00001000L

BOOL WINAPI GetOpenFileName(OPENFILENAME* lpofn);
BOOL WINAPI GetSaveFileName(OPENFILENAME* lpofn);

// ---------------------------------------------------------------- font dialog
typedef struct tagCHOOSEFONT {
  DWORD lStructSize;          // 46
  HWND hwndOwner;
  HDC hDC;
  LOGFONT* lpLogFont;
  int16_t iPointSize;         // out: tenths of a point
  DWORD Flags;
  COLORREF rgbColors;         // CF_EFFECTS: the text colour, in and out
  LPARAM lCustData;
  LPCFHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
  HINSTANCE hInstance;
  LPSTR lpszStyle;
  UINT nFontType;             // out: the _FONTTYPE bits below
  int16_t nSizeMin;
  int16_t nSizeMax;
} CHOOSEFONT, *LPCHOOSEFONT;

#define CF_SCREENFONTS 0x00000001L
#define CF_SHOWHELP 0x00000004L
#define CF_ENABLEHOOK 0x00000008L
#define CF_INITTOLOGFONTSTRUCT 0x00000040L
#define CF_EFFECTS 0x00000100L

#define BOLD_FONTTYPE 0x0100
#define ITALIC_FONTTYPE 0x0200
#define REGULAR_FONTTYPE 0x0400
#define SCREEN_FONTTYPE 0x2000

BOOL WINAPI ChooseFont(CHOOSEFONT* lpcf);

// ---------------------------------------------------------------- colour dialog
typedef struct tagCHOOSECOLOR {
  DWORD lStructSize;          // 32
  HWND hwndOwner;
  HWND hInstance;
  COLORREF rgbResult;         // CC_RGBINIT: the start colour; out: the colour chosen
  COLORREF* lpCustColors;     // sixteen colours, in and out
  DWORD Flags;
  LPARAM lCustData;
  LPCCHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
} CHOOSECOLOR, *LPCHOOSECOLOR;

#define CC_RGBINIT 0x00000001L
#define CC_FULLOPEN 0x00000002L
#define CC_PREVENTFULLOPEN 0x00000004L
#define CC_SHOWHELP 0x00000008L
#define CC_ENABLEHOOK 0x00000010L

BOOL WINAPI ChooseColor(CHOOSECOLOR* lpcc);

// ---------------------------------------------------------------- errors
// The extended error of the last dialog call (0: none, or the user cancelled).
DWORD WINAPI CommDlgExtendedError(void);

#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_GENERALCODES 0x0000
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_NOHINSTANCE 0x0004
#define CDERR_LOADSTRFAILURE 0x0005
#define CDERR_FINDRESFAILURE 0x0006
#define CDERR_LOADRESFAILURE 0x0007
#define CDERR_LOCKRESFAILURE 0x0008
#define CDERR_MEMALLOCFAILURE 0x0009
#define CDERR_MEMLOCKFAILURE 0x000A
#define CDERR_NOHOOK 0x000B
#define CDERR_REGISTERMSGFAIL 0x000C

#define CFERR_CHOOSEFONTCODES 0x2000
#define CFERR_NOFONTS 0x2001

#define FNERR_FILENAMECODES 0x3000
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

// ---------------------------------------------------------------- help and control ids
// Registered message that the dialogs send to hwndOwner when Help is pressed
// (after the hook has seen the press), with the dialog's structure in lParam.
#define HELPMSGSTRING "commdlg_help"

// Control ids of the dialogs, for hooks.
#define pshHelp 0x040E        // Help
#define chx1 0x0410           // Read Only; Strikeout
#define chx2 0x0411           // Underline
#define stc1 0x0440           // file dialog: the current directory
#define stc2 0x0441           // "List Files of Type:"
#define stc5 0x0444           // font dialog: the sample
#define lst1 0x0460           // file list
#define lst2 0x0461           // directory list
#define cmb1 0x0470           // file types; font faces
#define cmb2 0x0471           // drives; font styles
#define cmb3 0x0472           // font sizes
#define cmb4 0x0473           // font colours
#define edt1 0x0480           // file name
#define grp1 0x0430           // Effects
#define grp2 0x0431           // Sample
// Colour dialog
#define COLOR_HUE 703
#define COLOR_SAT 704
#define COLOR_LUM 705
#define COLOR_RED 706
#define COLOR_GREEN 707
#define COLOR_BLUE 708
#define COLOR_CURRENT 709     // the Color|Solid box
#define COLOR_RAINBOW 710     // the spectrum
#define COLOR_ADD 712         // Add to Custom Colors
#define COLOR_SOLID 713       // the Solid half of the Color|Solid box (Alt+O)
#define COLOR_LUMSCROLL 714   // the luminance bar
#define COLOR_BOX1 720        // the basic colours
#define COLOR_CUSTOM1 721     // the custom colours
#define COLOR_MIX 719         // Define Custom Colors

W16_END_DECLS
