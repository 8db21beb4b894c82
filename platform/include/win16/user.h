// Win16 USER: window classes, windows, messages, input, focus, timers, painting,
// scroll bars, rectangles, and the standard classes, dialogs, menus, MDI,
// clipboard and caret built on them.
//
// Widths follow win16/types.h: WPARAM and message numbers are 16 bits, LPARAM and
// LRESULT pointer-wide. Window and class longs that may carry a procedure
// (GWL_WNDPROC, GCL_WNDPROC, DWL_DLGPROC) are read and written as LONG_PTR so a
// procedure round-trips; every other long keeps its 32-bit value.
//
// Drawing helpers that Windows placed in USER but that GDI implements here
// (DrawText and its DT_ formats, FillRect, FrameRect, InvertRect, DrawFocusRect,
// DrawIcon, GetSysColor and the COLOR_ indices) are declared in win16/gdi.h.
#pragma once

#include <win16/types.h>

#ifndef W16_PTR_TYPES_DEFINED
#define W16_PTR_TYPES_DEFINED
// LONG_PTR is signed and pointer-wide, so it can hold a procedure pointer or a 32-bit LONG with
// its sign kept. The surrounding guard macro lets another header supply these three types first;
// whichever defines them must set the macro, or the typedefs are declared twice.
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
#endif

// ---------------------------------------------------------------------------
// Procedures
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// The answer is a 16-bit BOOL, unlike the pointer-wide LRESULT of a window procedure. A wider
// value is cut to its low 16 bits, so a result of 0x10000 would arrive as 0 and read as FALSE.
// Larger message results belong in DWL_MSGRESULT.
typedef BOOL (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);
// The arguments are the window, the WM_TIMER message number, the timer's id and the time. The id
// is 16 bits wide, so a pointer cannot travel in it.
typedef void (*TIMERPROC)(HWND, UINT, UINT, DWORD);
// By the Win16 contract a nonzero answer continues the enumeration and FALSE ends it. The LPARAM
// is the caller's own value passed through, wide enough for a pointer to a context record.
typedef BOOL (*WNDENUMPROC)(HWND, LPARAM);
typedef BOOL (*PROPENUMPROC)(HWND, LPCSTR, HANDLE);

// ---------------------------------------------------------------------------
// Window messages
#define WM_NULL 0x0000
// lParam points to a CREATESTRUCT. By the Win16 contract an answer of -1 makes window creation
// fail, while 0 lets it go on, so a handler that returns stray values can lose its window.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
// lParam packs the new client width in the low word and the height in the high word. wParam is one
// of the SIZE_ values; a minimized window reports SIZE_MINIMIZED, which layout code usually has to
// skip because the client area is then empty.
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
// This message reports an invalid region and is not an ordinary queued entry. A handler has to
// validate the region, normally with BeginPaint and EndPaint, or the window stays due for painting
// and the message comes again.
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
// WM_QUIT ends a message loop by making GetMessage answer FALSE. It is not addressed to a window,
// so cleanup placed in a window procedure under this number would not run; WM_DESTROY is the place
// for that.
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
// wParam carries the device context. A nonzero answer says the background has been erased; zero
// leaves it to the painter, which sees that in the fErase field of PAINTSTRUCT.
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SYSTEMERROR 0x0017
#define WM_SHOWWINDOW 0x0018
// One message serves every CTLCOLOR_ kind. lParam holds the control's window in the low word and
// the kind in the high word, which works because handles are 16 bits. The answer is a brush handle
// for the background.
#define WM_CTLCOLOR 0x0019
#define WM_WININICHANGE 0x001A
#define WM_DEVMODECHANGE 0x001B
#define WM_ACTIVATEAPP 0x001C
#define WM_FONTCHANGE 0x001D
#define WM_TIMECHANGE 0x001E
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_QUEUESYNC 0x0023
// lParam points to a MINMAXINFO already filled with defaults, to be changed in place. It can
// arrive before WM_NCCREATE, so a handler must not count on per-window data being set up yet.
#define WM_GETMINMAXINFO 0x0024
#define WM_PAINTICON 0x0026
#define WM_ICONERASEBKGND 0x0027
// lParam decides how wParam is read: nonzero means wParam is the window that gets the focus, zero
// means wParam is a direction, with nonzero for the previous control and zero for the next.
#define WM_NEXTDLGCTL 0x0028
#define WM_SPOOLERSTATUS 0x002A
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_COMPAREITEM 0x0039
#define WM_COMPACTING 0x0041
#define WM_COMMNOTIFY 0x0044
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_POWER 0x0048

// Precedes WM_CREATE and also carries a CREATESTRUCT. Here FALSE stops the creation, whereas
// WM_CREATE signals failure with -1, so the two answers must not be mixed up.
#define WM_NCCREATE 0x0081
// Comes after WM_DESTROY and is the last message a window normally receives, which makes it the
// point to release per-window memory that earlier teardown messages may still use.
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
#define WM_NCMBUTTONDOWN 0x00A7
#define WM_NCMBUTTONUP 0x00A8
#define WM_NCMBUTTONDBLCLK 0x00A9

// Equal to WM_KEYDOWN on purpose: together with WM_KEYLAST it bounds the range handed to the
// GetMessage and PeekMessage filters. WM_KEYLAST is 0x0108, one above WM_SYSDEADCHAR, so the whole
// group 0x0100 to 0x0107 falls inside.
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
// Produced by TranslateMessage from a key-down message. wParam is a character code, not a virtual
// key: the letter a gives 0x61 here, while its WM_KEYDOWN carries 0x41.
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108

// lParam is the init value given to the Param forms of the dialog functions. TRUE asks for the
// focus to go to the default control; a procedure that sets the focus itself answers FALSE.
#define WM_INITDIALOG 0x0110
// Win16 packing: wParam is the control or menu id, the low word of lParam the control's window and
// the high word its notification code. EN_CHANGE from window 0x0040 gives lParam 0x03000040. A
// menu choice has lParam 0, and an accelerator has 1 in the high word.
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
// Win16 packing: wParam is the SB_ code, the low word of lParam the thumb position and the high
// word the scroll bar control's window, or 0 for a bar in the window's own frame. WM_VSCROLL is
// packed alike.
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_SYSTIMER 0x0118
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121

// Lower bound of the mouse filter range. These messages carry client x and y in the low and high
// words of lParam as signed 16-bit values. With the mouse captured, x may be -5, which LOWORD
// yields as 65531, so it must be cast to int16_t.
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
// Sent in place of the second button-down, and to windows whose class has CS_DBLCLKS; without that
// style a double click arrives as two plain presses.
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209

#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_MDICREATE 0x0220
#define WM_MDIDESTROY 0x0221
// In the form received by an MDI child, wParam tells whether that child is being activated, and
// lParam packs the activated child in the low word and the deactivated one in the high word. Sent
// to the MDI client, wParam is instead the child to activate.
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
// The answer packs the active child in the low word and a maximized flag in the high word. Take
// LOWORD before using it: child 0x0040 when maximized answers 0x00010040.
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230
#define WM_DROPFILES 0x0233

#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
// Delayed rendering: the clipboard owner that placed a format with a null handle is asked for the
// real data, named by wParam. It answers with SetClipboardData without opening the clipboard
// again.
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
#define WM_DRAWCLIPBOARD 0x0308
#define WM_PAINTCLIPBOARD 0x0309
#define WM_VSCROLLCLIPBOARD 0x030A
#define WM_SIZECLIPBOARD 0x030B
#define WM_ASKCBFORMATNAME 0x030C
#define WM_CHANGECBCHAIN 0x030D
#define WM_HSCROLLCLIPBOARD 0x030E
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTEISCHANGING 0x0310
#define WM_PALETTECHANGED 0x0311

// Start of the class-private range. The standard classes reuse the same numbers: DM_GETDEFID,
// BM_GETCHECK, EM_GETSEL and CB_GETEDITSEL all equal 0x0400. What such a message means depends on
// the receiving window's class, so sending one to the wrong kind of control triggers something
// else.
#define WM_USER 0x0400

// WM_SIZE wParam
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4
#define SIZENORMAL SIZE_RESTORED
#define SIZEICONIC SIZE_MINIMIZED
#define SIZEFULLSCREEN SIZE_MAXIMIZED
#define SIZEZOOMSHOW SIZE_MAXSHOW
#define SIZEZOOMHIDE SIZE_MAXHIDE

// WM_ACTIVATE wParam
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_SHOWWINDOW lParam
#define SW_PARENTCLOSING 1
// These reasons share numbers with the ShowWindow commands, such as 2 for both SW_OTHERZOOM and
// SW_SHOWMINIMIZED, and must not be interchanged. An lParam of 0 means the message came from a
// ShowWindow call.
#define SW_OTHERZOOM 2
#define SW_PARENTOPENING 3
#define SW_OTHERUNZOOM 4

// WM_MOUSEACTIVATE answers
#define MA_ACTIVATE 1
// Activates the window but discards the mouse message, so the click that brings the window forward
// does not also press what lies under it.
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3

// WM_NCHITTEST answers
#define HTERROR (-2)
// Negative answers must be kept signed. Stored in a WORD, -1 becomes 0xFFFF and no longer equals
// HTTRANSPARENT. This answer passes the hit test on to a window beneath in the same task.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTGROWBOX 4
#define HTSIZE HTGROWBOX
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTMINBUTTON 8
#define HTREDUCE HTMINBUTTON
#define HTMAXBUTTON 9
#define HTZOOM HTMAXBUTTON
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18
// The eight sizing edges and corners run without a gap from 10 to 17, so code can test for a
// sizing border with one range comparison. Inserting a value in between would break that.
#define HTSIZEFIRST HTLEFT
#define HTSIZELAST HTBOTTOMRIGHT

// WM_NCCALCSIZE answers
#define WVR_ALIGNTOP 0x0010
#define WVR_ALIGNLEFT 0x0020
#define WVR_ALIGNBOTTOM 0x0040
#define WVR_ALIGNRIGHT 0x0080
#define WVR_HREDRAW 0x0100
#define WVR_VREDRAW 0x0200
#define WVR_REDRAW (WVR_HREDRAW | WVR_VREDRAW)
#define WVR_VALIDRECTS 0x0400

// Mouse key state in wParam of mouse messages
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// WM_SYSCOMMAND wParam
#define SC_SIZE 0xF000
// The low four bits of wParam are used by the system in WM_SYSCOMMAND, so compare after masking
// with 0xFFF0. A wParam of 0xF012, for example, masks to 0xF010, which is SC_MOVE.
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130
#define SC_SCREENSAVE 0xF140
#define SC_HOTKEY 0xF150
#define SC_ICON SC_MINIMIZE
#define SC_ZOOM SC_MAXIMIZE

// WM_CTLCOLOR HIWORD(lParam)
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define CTLCOLOR_MAX 8

// WM_GETDLGCODE answers
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
// Shares its bit with DLGC_WANTALLKEYS, so the two cannot be told apart in an answer; either one
// keeps the key from dialog navigation.
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// Owner draw
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
// ODA_ bits tell what changed and caused the drawing, while ODS_ bits tell the state to show. The
// numbers overlap, so itemAction and itemState have to be tested against their own sets.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010

// ---------------------------------------------------------------------------
// Window styles
#define WS_OVERLAPPED 0x00000000L
// The top bit of a 32-bit style. CREATESTRUCT stores the style as a signed LONG, where a popup's
// value is negative, so test the bit with a mask and not by comparing magnitudes.
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
// Two bits, equal to WS_BORDER | WS_DLGFRAME. A nonzero result of style & WS_CAPTION is also true
// for a plain border; compare the masked value with WS_CAPTION to detect a title bar.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
// The same bit as WS_GROUP, and WS_MAXIMIZEBOX the same as WS_TABSTOP. The reading depends on the
// window: controls in a dialog use the group and tab meaning, framed windows the box meaning.
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
// Works out to 0x00CF0000: 0x00C00000 caption, 0x00080000 system menu, 0x00040000 sizing frame,
// and 0x00020000 and 0x00010000 for the two boxes. WS_OVERLAPPED adds nothing, as it is 0.
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW

#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L

// Class styles
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_KEYCVTWINDOW 0x0004
#define CS_DBLCLKS 0x0008
// Gives each window of the class its own device context, whose selected objects and modes persist
// between GetDC calls. Painting code must therefore not assume default attributes on entry.
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOKEYCVT 0x0100
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000

// CreateWindow position or size: let the system choose
#define CW_USEDEFAULT ((int)(int16_t)0x8000)

// ShowWindow
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

// SetWindowPos
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
// Asks for the frame to be recomputed through WM_NCCALCSIZE even when the size is unchanged. It is
// needed after changing frame bits with SetWindowLong, which by itself leaves the old client area
// in place.
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER
// The four placement values are not real windows. 0 and 1 lie below 0x20, the lowest valid handle,
// and the casts turn -1 and -2 into 0xFFFF and 0xFFFE. They make sense as the insert-after
// argument of SetWindowPos.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_DESKTOP ((HWND)0)

// GetWindow
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

// GetWindowWord / GetWindowLong
#define GWL_WNDPROC (-4)
// Negative indices select built-in fields, while indices from 0 up address the cbWndExtra bytes
// reserved by the class. GWW_ names go with the 16-bit functions and GWL_ names with the long
// ones; a procedure read as a WORD would lose its upper bits.
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)

// GetClassWord / GetClassLong
#define GCL_MENUNAME (-8)
#define GCW_HBRBACKGROUND (-10)
#define GCW_HCURSOR (-12)
#define GCW_HICON (-14)
#define GCW_HMODULE (-16)
#define GCW_CBWNDEXTRA (-18)
#define GCW_CBCLSEXTRA (-20)
#define GCL_WNDPROC (-24)
#define GCW_STYLE (-26)
#define GCW_ATOM (-32)

// Dialog window longs. DWL_DLGPROC carries a procedure and is read pointer-wide;
// the offsets name slots, not byte positions, of the dialog's extra data.
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
// A class that supplies its own window procedure for dialogs and forwards to DefDlgProc must
// reserve at least this much in cbWndExtra. Its own extra data starts at offset 30, clear of the
// dialog manager's slots.
#define DLGWINDOWEXTRA 30

// ---------------------------------------------------------------------------
// System metrics (Windows 3.1 VGA values)
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYKANJIWINDOW 18
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_DEBUG 22
#define SM_SWAPBUTTON 23
#define SM_RESERVED1 24
#define SM_RESERVED2 25
#define SM_RESERVED3 26
#define SM_RESERVED4 27
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXICONSPACING 38
#define SM_CYICONSPACING 39
#define SM_MENUDROPALIGNMENT 40
#define SM_PENWINDOWS 41
#define SM_DBCSENABLED 42
// The number of indices, not an index: valid arguments to GetSystemMetrics run from 0 to 42.
#define SM_CMETRICS 43

// ---------------------------------------------------------------------------
// Scroll bars
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
// For functions that show or enable both frame bars at once. A position or range belongs to a
// single bar, so those calls take one of the other three values.
#define SB_BOTH 3

// Vertical and horizontal names share their numbers, so one handler body can serve both
// directions; WM_HSCROLL or WM_VSCROLL tells which bar sent the code.
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
// Reports the final position once the thumb is released, while SB_THUMBTRACK reports each move
// during the drag. For these two the position word of lParam is meaningful.
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8

#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
// Alignment bits are reused by orientation: 0x0002 aligns to the top for a horizontal bar and to
// the left for a vertical one. SBS_VERT must be checked first to read them.
#define SBS_TOPALIGN 0x0002L
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOXTOPLEFTALIGN 0x0002L
#define SBS_SIZEBOXBOTTOMRIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L

#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_BOTH 0x0003
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_LTUP ESB_DISABLE_LEFT
#define ESB_DISABLE_RTDN ESB_DISABLE_RIGHT

// ---------------------------------------------------------------------------
// Virtual keys
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
// The keypad digits have codes of their own, apart from 0x30 to 0x39 for the main row. A key-down
// handler that accepts digits must check both ranges; WM_CHAR delivers the same character for
// either.
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
// Letters and digits are their upper-case ASCII codes ('A'..'Z', '0'..'9').

// ---------------------------------------------------------------------------
// Cursors and icons of the system (LoadCursor / LoadIcon with a null instance)
#define IDC_ARROW MAKEINTRESOURCE(32512)
// These are small integers cast to a string pointer, not text, and must not be dereferenced;
// IS_INTRESOURCE recognises them. The icons below reuse some numbers, such as 32512, so the
// loading function decides which kind is meant.
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

// ---------------------------------------------------------------------------
// Message boxes and dialog answers
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
// A style is made of fields, not independent bits. 0x0123 splits into type 3 (MB_YESNOCANCEL),
// icon 0x0020 (MB_ICONQUESTION) and default button 0x0100 (the second). Mask first, then compare.
#define MB_TYPEMASK 0x000F
#define MB_ICONHAND 0x0010
#define MB_ICONQUESTION 0x0020
// Numerically MB_ICONHAND | MB_ICONQUESTION, so a single-bit test would mistake this icon for
// either of those. Compare style & MB_ICONMASK with the whole value.
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONMASK 0x00F0
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONSTOP MB_ICONHAND
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFMASK 0x0F00
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_MODEMASK 0x3000
#define MB_NOFOCUS 0x8000
#define MB_MISCMASK 0xC000

#define IDOK 1
// In a dialog handled by IsDialogMessage, the Escape key arrives as a WM_COMMAND with this id,
// even when no such button exists, so a dialog procedure should handle the id itself.
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// ---------------------------------------------------------------------------
// Menus
#define MF_INSERT 0x0000
// Menu flags reuse bits by context: 0x0080 is MF_CHANGE, MF_HILITE or MF_END, 0x0100 is MF_APPEND
// or MF_OWNERDRAW, and 0x0200 is MF_DELETE or MF_USECHECKBITMAPS. A flag word can be read
// correctly only if its source, a call, a state query or a template, is known.
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
#define MF_BYCOMMAND 0x0000
// Makes the item argument a zero-based position instead of a command id. MF_BYCOMMAND is 0, so
// leaving this flag out silently selects lookup by command, as do other zero flags such as
// MF_ENABLED and MF_STRING, which cannot be tested as bits.
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_USECHECKBITMAPS 0x0200
#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_UNHILITE 0x0000
#define MF_HILITE 0x0080
#define MF_SYSMENU 0x2000
#define MF_HELP 0x4000
#define MF_MOUSESELECT 0x8000
#define MF_END 0x0080  // last item of a level in a menu template

#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008

// Accelerator flags
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
// The modifier bits are meaningful together with FVIRTKEY, where the key is a virtual key code.
// For example Ctrl+Shift+F5 has flags 0x01 | 0x04 | 0x08 = 0x0D and key 0x74.
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// ---------------------------------------------------------------------------
// Dialogs
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// Marker in the high word of the DM_GETDEFID answer, with the default button's id in the low word.
// Id 1 gives 0x534B0001, while an answer of 0 means no default button, which an id alone could not
// express.
#define DC_HASDEFID 0x534B

// ---------------------------------------------------------------------------
// BUTTON
#define BS_PUSHBUTTON 0x00L
// The button kinds are numbers in the low four bits, not flags. BS_AUTOCHECKBOX is 3, which also
// contains the bit of BS_DEFPUSHBUTTON, so compare style & 0x0F with the kind. BS_LEFTTEXT is a
// true flag above that field.
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_RADIOBUTTON 0x04L
#define BS_3STATE 0x05L
#define BS_AUTO3STATE 0x06L
#define BS_GROUPBOX 0x07L
#define BS_USERBUTTON 0x08L
#define BS_AUTORADIOBUTTON 0x09L
#define BS_OWNERDRAW 0x0BL
#define BS_LEFTTEXT 0x20L

#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)

#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5

// The low two bits hold the check state and the next two are flags, so a BM_GETSTATE answer needs
// masking with 3. For example 0x0009 means checked and focused.
#define BST_UNCHECKED 0x0000
#define BST_CHECKED 0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED 0x0004
#define BST_FOCUS 0x0008

// STATIC
#define SS_LEFT 0x00L
#define SS_CENTER 0x01L
#define SS_RIGHT 0x02L
#define SS_ICON 0x03L
#define SS_BLACKRECT 0x04L
#define SS_GRAYRECT 0x05L
#define SS_WHITERECT 0x06L
#define SS_BLACKFRAME 0x07L
#define SS_GRAYFRAME 0x08L
#define SS_WHITEFRAME 0x09L
#define SS_USERITEM 0x0AL
#define SS_SIMPLE 0x0BL
#define SS_LEFTNOWORDWRAP 0x0CL
#define SS_NOPREFIX 0x80L

#define STM_SETICON (WM_USER + 0)
#define STM_GETICON (WM_USER + 1)

// EDIT
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L

// EM_SETSEL: lParam = MAKELONG(start, end); EM_GETSEL answers MAKELONG(start, end).
#define EM_GETSEL (WM_USER + 0)
// An end of -1 extends to the end of the text, so MAKELONG(0, -1), which is 0xFFFF0000, selects
// everything. wParam tells whether to suppress scrolling the caret into view.
#define EM_SETSEL (WM_USER + 1)
#define EM_GETRECT (WM_USER + 2)
#define EM_SETRECT (WM_USER + 3)
#define EM_SETRECTNP (WM_USER + 4)
#define EM_SCROLL (WM_USER + 5)
#define EM_LINESCROLL (WM_USER + 6)
// The offsets are fixed message numbers, and some, such as 7, are skipped. They must not be
// renumbered to close the gaps, since senders and the control have to agree on them.
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_GETLINECOUNT (WM_USER + 10)
#define EM_LINEINDEX (WM_USER + 11)
#define EM_SETHANDLE (WM_USER + 12)
#define EM_GETHANDLE (WM_USER + 13)
#define EM_GETTHUMB (WM_USER + 14)
#define EM_LINELENGTH (WM_USER + 17)
#define EM_REPLACESEL (WM_USER + 18)
#define EM_SETFONT (WM_USER + 19)
// The first WORD of the buffer must hold its size in bytes before the call. The copied line is not
// NUL-terminated, so the caller adds the terminator at the returned length and must leave room for
// it.
#define EM_GETLINE (WM_USER + 20)
#define EM_LIMITTEXT (WM_USER + 21)
#define EM_CANUNDO (WM_USER + 22)
#define EM_UNDO (WM_USER + 23)
#define EM_FMTLINES (WM_USER + 24)
#define EM_LINEFROMCHAR (WM_USER + 25)
#define EM_SETWORDBREAK (WM_USER + 26)
#define EM_SETTABSTOPS (WM_USER + 27)
#define EM_SETPASSWORDCHAR (WM_USER + 28)
#define EM_EMPTYUNDOBUFFER (WM_USER + 29)
#define EM_GETFIRSTVISIBLELINE (WM_USER + 30)
#define EM_SETREADONLY (WM_USER + 31)
#define EM_SETWORDBREAKPROC (WM_USER + 32)
#define EM_GETWORDBREAKPROC (WM_USER + 33)
#define EM_GETPASSWORDCHAR (WM_USER + 34)

#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

// LISTBOX
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
// Mixes listbox bits from the low word with general window bits from the high word, giving
// 0x00A00003. It does not include WS_CHILD or WS_VISIBLE, which the creator has to add.
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

#define LB_ADDSTRING (WM_USER + 1)
#define LB_INSERTSTRING (WM_USER + 2)
#define LB_DELETESTRING (WM_USER + 3)
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETSEL (WM_USER + 6)
#define LB_SETCURSEL (WM_USER + 7)
#define LB_GETSEL (WM_USER + 8)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10)
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13)
#define LB_DIR (WM_USER + 14)
#define LB_GETTOPINDEX (WM_USER + 15)
// Matches an item that begins with the given text, whereas LB_FINDSTRINGEXACT needs the whole item
// to match. wParam is the index before the first one searched; -1 searches from the top.
#define LB_FINDSTRING (WM_USER + 16)
#define LB_GETSELCOUNT (WM_USER + 17)
#define LB_GETSELITEMS (WM_USER + 18)
#define LB_SETTABSTOPS (WM_USER + 19)
#define LB_GETHORIZONTALEXTENT (WM_USER + 20)
#define LB_SETHORIZONTALEXTENT (WM_USER + 21)
#define LB_SETCOLUMNWIDTH (WM_USER + 22)
#define LB_SETTOPINDEX (WM_USER + 24)
#define LB_GETITEMRECT (WM_USER + 25)
#define LB_GETITEMDATA (WM_USER + 26)
#define LB_SETITEMDATA (WM_USER + 27)
#define LB_SELITEMRANGE (WM_USER + 28)
#define LB_SETCARETINDEX (WM_USER + 31)
#define LB_GETCARETINDEX (WM_USER + 32)
#define LB_SETITEMHEIGHT (WM_USER + 33)
#define LB_GETITEMHEIGHT (WM_USER + 34)
#define LB_FINDSTRINGEXACT (WM_USER + 35)

#define LB_OKAY 0
// Errors are negative, so keep the result in a signed type. Index 0 is a valid item, and therefore
// the test is for a negative value, not for zero.
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

// Arrives in the high word of a WM_COMMAND lParam, where HIWORD yields 0xFFFE. Cast that word to
// int16_t before comparing it with -2. The combo box counterpart is -1, not -2, so the two are not
// interchangeable.
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// COMBOBOX
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
// Equal to CBS_SIMPLE | CBS_DROPDOWN, because the three kinds are numbers in the low two bits.
// Testing one bit alone would match two kinds; mask with 3 and compare.
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L

#define CB_GETEDITSEL (WM_USER + 0)
#define CB_LIMITTEXT (WM_USER + 1)
#define CB_SETEDITSEL (WM_USER + 2)
#define CB_ADDSTRING (WM_USER + 3)
#define CB_DELETESTRING (WM_USER + 4)
#define CB_DIR (WM_USER + 5)
#define CB_GETCOUNT (WM_USER + 6)
#define CB_GETCURSEL (WM_USER + 7)
#define CB_GETLBTEXT (WM_USER + 8)
#define CB_GETLBTEXTLEN (WM_USER + 9)
#define CB_INSERTSTRING (WM_USER + 10)
#define CB_RESETCONTENT (WM_USER + 11)
#define CB_FINDSTRING (WM_USER + 12)
#define CB_SELECTSTRING (WM_USER + 13)
#define CB_SETCURSEL (WM_USER + 14)
#define CB_SHOWDROPDOWN (WM_USER + 15)
#define CB_GETITEMDATA (WM_USER + 16)
#define CB_SETITEMDATA (WM_USER + 17)
#define CB_GETDROPPEDCONTROLRECT (WM_USER + 18)
#define CB_SETITEMHEIGHT (WM_USER + 19)
#define CB_GETITEMHEIGHT (WM_USER + 20)
#define CB_SETEXTENDEDUI (WM_USER + 21)
#define CB_GETEXTENDEDUI (WM_USER + 22)
#define CB_GETDROPPEDSTATE (WM_USER + 23)
#define CB_FINDSTRINGEXACT (WM_USER + 24)

#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
// Says that the user accepted the selection, while CBN_SELENDCANCEL says it is to be ignored.
// CBN_SELCHANGE alone does not settle this, since it also comes while the user moves through the
// open list.
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// MDI
#define MDIS_ALLCHILDSTYLES 0x0001
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002

// Clipboard formats
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_OWNERDISPLAY 0x0080
#define CF_DSPTEXT 0x0081
#define CF_DSPBITMAP 0x0082
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF

// PeekMessage
#define PM_NOREMOVE 0x0000
// Takes the message out of the queue. Without this flag a loop that does not then call GetMessage
// would see the same message again and again.
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// RedrawWindow
#define RDW_INVALIDATE 0x0001
// Marks the window for painting even with no invalid area. The RDW_ bits come as opposites, such
// as RDW_INVALIDATE and RDW_VALIDATE, and do nothing immediate unless RDW_UPDATENOW or
// RDW_ERASENOW is added.
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

// ---------------------------------------------------------------------------
// Records (field order and 16-bit widths as in Win16; pointers native)

typedef struct tagWNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  // Count of extra bytes per class; cbWndExtra is the count per window. Both must be set, to 0 if
  // unused, as an uninitialised record would ask for a random amount. A pointer kept in the
  // window's extra bytes needs room for its native width.
  int16_t cbClsExtra;
  int16_t cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  // Either a brush handle or a COLOR_ index plus 1. The two can be told apart because valid
  // handles start at 0x20, and the added 1 keeps index 0 distinct from 0, which means no
  // background brush and leaves erasing to the window.
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASS, *PWNDCLASS, *LPWNDCLASS;

typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG, *PMSG, *LPMSG;

// Filled by BeginPaint and handed back unchanged to EndPaint, so it has to live for the whole
// paint. Drawing code uses the first three fields; the remaining ones belong to the system.
typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  // Bounds of the area to be painted, in client coordinates. The right and bottom edges are
  // exclusive, so a rectangle from 0 to 10 covers pixels 0 to 9.
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[16];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagCREATESTRUCT {
  // The lpParam value of the create call, a native pointer. For an MDI child created through
  // WM_MDICREATE it points to the MDICREATESTRUCT instead, and the program's own value is in that
  // record's lParam.
  void* lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  // Height precedes width and y precedes x, the reverse of the create call's argument order.
  // Filling this record by position instead of by name swaps the axes.
  int16_t cy;
  int16_t cx;
  int16_t y;
  int16_t x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
} CREATESTRUCT, *LPCREATESTRUCT;

typedef struct tagMINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

typedef struct tagWINDOWPOS {
  HWND hwnd;
  HWND hwndInsertAfter;
  int16_t x;
  int16_t y;
  int16_t cx;
  int16_t cy;
  // SWP_ bits. A WM_WINDOWPOSCHANGING handler may edit the record in place; x and y count only
  // without SWP_NOMOVE, and cx and cy only without SWP_NOSIZE, so a handler that changes them must
  // clear the matching bit.
  UINT flags;
} WINDOWPOS, *LPWINDOWPOS;

// WM_NCCALCSIZE: with wParam FALSE lParam points to one RECT (the window rect in
// parent coordinates, answered with the client rect); with TRUE to this record.
typedef struct tagNCCALCSIZE_PARAMS {
  // On entry the entries are the proposed window rectangle, the old window rectangle and the old
  // client rectangle. The handler overwrites entry 0 with the new client rectangle; the other two
  // matter on return if it answers WVR_VALIDRECTS.
  RECT rgrc[3];
  WINDOWPOS* lppos;
} NCCALCSIZE_PARAMS, *LPNCCALCSIZE_PARAMS;

typedef struct tagDRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  // The control's id, not used for menus, whose items are identified by itemID. For list and combo
  // boxes itemID is an index and may be -1 for an empty control, which is 0xFFFF in this unsigned
  // field.
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  DWORD_PTR itemData;  // the item's data word; pointer-wide as it often carries a pointer
} DRAWITEMSTRUCT, *LPDRAWITEMSTRUCT;

typedef struct tagMEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemWidth;
  // Filled in by the handler of WM_MEASUREITEM, in pixels. Fixed-height controls ask once, early
  // in their creation, so the answer must not depend on the control's window already being known.
  UINT itemHeight;
  DWORD_PTR itemData;
} MEASUREITEMSTRUCT, *LPMEASUREITEMSTRUCT;

typedef struct tagDELETEITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  HWND hwndItem;
  DWORD_PTR itemData;
} DELETEITEMSTRUCT, *LPDELETEITEMSTRUCT;

// Carries two items to be ordered for a sorted owner-drawn control. The handler answers -1, 0 or 1
// as the first sorts before, equal to or after the second.
typedef struct tagCOMPAREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  HWND hwndItem;
  UINT itemID1;
  DWORD_PTR itemData1;
  UINT itemID2;
  DWORD_PTR itemData2;
} COMPAREITEMSTRUCT, *LPCOMPAREITEMSTRUCT;

typedef struct tagMDICREATESTRUCT {
  LPCSTR szClass;
  LPCSTR szTitle;
  HINSTANCE hOwner;
  int16_t x;
  int16_t y;
  int16_t cx;
  int16_t cy;
  LONG style;
  LPARAM lParam;
} MDICREATESTRUCT, *LPMDICREATESTRUCT;

typedef struct tagCLIENTCREATESTRUCT {
  HMENU hWindowMenu;
  // Id of the first MDI child; later children get the following numbers. The range must stay clear
  // of the frame's menu commands, or choosing a child in the window menu would look like one of
  // those commands.
  UINT idFirstChild;
} CLIENTCREATESTRUCT, *LPCLIENTCREATESTRUCT;

// Dialog templates (RT_DIALOG and DialogBoxIndirect/CreateDialogIndirect) are the
// Win16 binary form, byte-packed, little-endian:
//   header: DWORD style, BYTE item count, WORD x, y, cx, cy (dialog units),
//           menu name, class name, caption (each a NUL-terminated string; a menu
//           or class of 0xFF followed by a WORD is an ordinal, an empty string none),
//           then with DS_SETFONT a WORD point size and a NUL-terminated face name;
//   items:  WORD x, y, cx, cy, WORD id, DWORD style, class (a byte 0x80 BUTTON,
//           0x81 EDIT, 0x82 STATIC, 0x83 LISTBOX, 0x84 SCROLLBAR, 0x85 COMBOBOX,
//           else a NUL-terminated name), text (NUL-terminated, or 0xFF and a WORD
//           ordinal), BYTE count of extra bytes that follow.
// A dialog unit is a quarter of the font's average character width horizontally
// and an eighth of its height vertically.

// ---------------------------------------------------------------------------
// Functions
W16_BEGIN_DECLS

// Classes
ATOM RegisterClass(const WNDCLASS* lpWndClass);
BOOL UnregisterClass(LPCSTR lpszClassName, HINSTANCE hInstance);
BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR lpszClassName, WNDCLASS* lpWndClass);
int GetClassName(HWND hwnd, LPSTR lpszClassName, int cchClassName);
WORD GetClassWord(HWND hwnd, int nIndex);
WORD SetClassWord(HWND hwnd, int nIndex, WORD wNewWord);
LONG_PTR GetClassLong(HWND hwnd, int nIndex);
LONG_PTR SetClassLong(HWND hwnd, int nIndex, LONG_PTR lNewVal);

// Window data
WORD GetWindowWord(HWND hwnd, int nIndex);
WORD SetWindowWord(HWND hwnd, int nIndex, WORD wNewWord);
LONG_PTR GetWindowLong(HWND hwnd, int nIndex);
// Answers the previous value. When replacing GWL_WNDPROC, keep that answer at pointer width and
// pass unhandled messages to it through CallWindowProc; storing it in a 32-bit LONG would cut a
// 64-bit address.
LONG_PTR SetWindowLong(HWND hwnd, int nIndex, LONG_PTR lNewLong);
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Windows
HWND CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hwndParent, HMENU hMenu, HINSTANCE hInstance,
                  void* lpParam);
HWND CreateWindowEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hwndParent, HMENU hMenu,
                    HINSTANCE hInstance, void* lpParam);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
BOOL IsChild(HWND hwndParent, HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL fEnable);  // answers whether it was disabled before
BOOL ShowWindow(HWND hwnd, int nCmdShow);    // answers whether it was visible before
BOOL MoveWindow(HWND hwnd, int x, int y, int nWidth, int nHeight, BOOL fRepaint);
BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT fuFlags);
BOOL BringWindowToTop(HWND hwnd);
// Turns a desired client rectangle into the window rectangle in place. It does not allow for
// scroll bars or for a menu bar that wraps to a second row, so the caller has to add those.
void AdjustWindowRect(RECT* lprc, DWORD dwStyle, BOOL fMenu);
void AdjustWindowRectEx(RECT* lprc, DWORD dwStyle, BOOL fMenu, DWORD dwExStyle);

HWND GetParent(HWND hwnd);
HWND SetParent(HWND hwndChild, HWND hwndNewParent);
HWND GetWindow(HWND hwnd, UINT fuRel);
HWND GetTopWindow(HWND hwnd);
HWND GetNextWindow(HWND hwnd, UINT uFlag);  // GW_HWNDNEXT or GW_HWNDPREV
HWND GetDesktopWindow(void);
BOOL EnumChildWindows(HWND hwndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
HWND FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName);
HWND WindowFromPoint(POINT pt);
HWND ChildWindowFromPoint(HWND hwndParent, POINT pt);

void GetWindowRect(HWND hwnd, RECT* lprc);
void GetClientRect(HWND hwnd, RECT* lprc);
void ClientToScreen(HWND hwnd, POINT* lppt);
void ScreenToClient(HWND hwnd, POINT* lppt);
// Converts an array of points in place. A RECT is laid out as two POINTs, so it can be cast and
// passed with a count of 2, which converts its top-left and bottom-right corners.
void MapWindowPoints(HWND hwndFrom, HWND hwndTo, POINT* lppt, UINT cPoints);

void SetWindowText(HWND hwnd, LPCSTR lpsz);
// cbMax includes the terminating NUL, so a buffer for a whole title needs GetWindowTextLength plus
// 1 bytes.
int GetWindowText(HWND hwnd, LPSTR lpsz, int cbMax);
int GetWindowTextLength(HWND hwnd);

// The value is a 16-bit HANDLE, so a native pointer does not fit. Store a table index or handle,
// or put the pointer in window extra bytes. Properties should be removed before the window is
// gone.
BOOL SetProp(HWND hwnd, LPCSTR lpsz, HANDLE hData);
HANDLE GetProp(HWND hwnd, LPCSTR lpsz);
HANDLE RemoveProp(HWND hwnd, LPCSTR lpsz);
int EnumProps(HWND hwnd, PROPENUMPROC lpEnumFunc);  // answers the last callback's value, -1 when none

int GetSystemMetrics(int nIndex);

// Messages
LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Returns before the message is handled, so lParam must not point at a local variable of the
// sender; SendMessage waits for the result and may carry one.
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int nExitCode);
// Headless: when the queue is empty and nothing is to be painted, the clock jumps to
// the next due timer; when no timer of the program is pending either (the platform's
// own, such as a caret's blink, do not count), the program cannot progress and
// GetMessage answers FALSE with a WM_QUIT whose wParam is 0, as if PostQuitMessage(0)
// had been called. A program that runs on its timers alone ends the same way once
// VX_IDLE_MS of virtual time (default 10000) has passed without input. Modal loops
// (dialogs, menus, mouse tracking) end the same way.
BOOL GetMessage(MSG* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax);
// Answers FALSE at once on an empty queue instead of waiting. It also answers TRUE for WM_QUIT,
// unlike GetMessage, so a loop built on it has to check the message number to stop.
BOOL PeekMessage(MSG* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax, UINT fuRemove);
// Must be called before DispatchMessage if windows are to get WM_CHAR. The message itself is left
// unchanged; accelerator and dialog functions come first, and a message they have handled skips
// both calls.
BOOL TranslateMessage(const MSG* lpmsg);
LRESULT DispatchMessage(const MSG* lpmsg);
BOOL InSendMessage(void);
UINT RegisterWindowMessage(LPCSTR lpsz);  // 0xC000 and up, one number per name (case-insensitive)
void WaitMessage(void);
DWORD GetMessageTime(void);
DWORD GetMessagePos(void);  // MAKELONG(x, y) in screen coordinates

// Keyboard and mouse
int GetKeyState(int nVirtKey);       // high bit (negative): down; low bit: toggled
int GetAsyncKeyState(int nVirtKey);  // high bit: down now
void GetKeyboardState(BYTE* lpbKeyState);
void SetKeyboardState(BYTE* lpbKeyState);
void GetCursorPos(POINT* lppt);
void SetCursorPos(int x, int y);
HCURSOR SetCursor(HCURSOR hcur);
HCURSOR GetCursor(void);
// Adjusts a display counter instead of setting a state: TRUE adds 1, FALSE subtracts 1, and the
// cursor shows while the count is 0 or more. Hide and show calls must therefore be balanced.
int ShowCursor(BOOL fShow);
HCURSOR LoadCursor(HINSTANCE hinst, LPCSTR lpszCursor);
HICON LoadIcon(HINSTANCE hinst, LPCSTR lpszIcon);
// Monochrome AND mask and XOR bits (planes x bitsPixel per pixel, rows WORD-aligned).
HICON CreateIcon(HINSTANCE hinst, int nWidth, int nHeight, BYTE bPlanes, BYTE bBitsPixel,
                 const void* lpvANDbits, const void* lpvXORbits);
HCURSOR CreateCursor(HINSTANCE hinst, int xHotSpot, int yHotSpot, int nWidth, int nHeight,
                     const void* lpvANDbits, const void* lpvXORbits);
BOOL DestroyCursor(HCURSOR hcur);
BOOL DestroyIcon(HICON hicon);
UINT GetDoubleClickTime(void);
void SetDoubleClickTime(UINT uInterval);

// Focus, activation, capture
HWND SetFocus(HWND hwnd);
HWND GetFocus(void);
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow(void);
HWND SetCapture(HWND hwnd);
void ReleaseCapture(void);
HWND GetCapture(void);
HWND SetSysModalWindow(HWND hwnd);
HWND GetSysModalWindow(void);

// Timers
UINT SetTimer(HWND hwnd, UINT idTimer, UINT uTimeout, TIMERPROC tmprc);
// Takes the window and id used with SetTimer. For a timer set with a null window, the requested id
// is ignored and the number SetTimer returned is the one to pass here.
BOOL KillTimer(HWND hwnd, UINT idTimer);

// Painting
void InvalidateRect(HWND hwnd, const RECT* lprc, BOOL fErase);
void InvalidateRgn(HWND hwnd, HRGN hrgn, BOOL fErase);
void ValidateRect(HWND hwnd, const RECT* lprc);
void ValidateRgn(HWND hwnd, HRGN hrgn);
BOOL GetUpdateRect(HWND hwnd, RECT* lprc, BOOL fErase);
int GetUpdateRgn(HWND hwnd, HRGN hrgn, BOOL fErase);
BOOL RedrawWindow(HWND hwnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT fuRedraw);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* lpps);
// Pairs with BeginPaint and releases its device context, so that context must not be passed to
// ReleaseDC. BeginPaint belongs in WM_PAINT handling; elsewhere GetDC and ReleaseDC are the pair.
void EndPaint(HWND hwnd, const PAINTSTRUCT* lpps);
void UpdateWindow(HWND hwnd);
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* lprcScroll, const RECT* lprcClip);
BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* lprcScroll, const RECT* lprcClip,
              HRGN hrgnUpdate, RECT* lprcUpdate);

// Scroll bars (nBar is SB_HORZ, SB_VERT or SB_CTL)
int SetScrollPos(HWND hwnd, int nBar, int nPos, BOOL fRedraw);
int GetScrollPos(HWND hwnd, int nBar);
void SetScrollRange(HWND hwnd, int nBar, int nMinPos, int nMaxPos, BOOL fRedraw);
void GetScrollRange(HWND hwnd, int nBar, int* lpnMinPos, int* lpnMaxPos);
void ShowScrollBar(HWND hwnd, int nBar, BOOL fShow);
BOOL EnableScrollBar(HWND hwnd, int fnSBFlags, UINT fuArrowFlags);

// Rectangles
void SetRect(RECT* lprc, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* lprc);
void CopyRect(RECT* lprcDst, const RECT* lprcSrc);
BOOL IsRectEmpty(const RECT* lprc);
// The left and top edges count as inside, the right and bottom edges as outside. In a rectangle
// from 0 to 10, x of 0 is inside and 10 is not, so adjoining rectangles do not both claim a point.
BOOL PtInRect(const RECT* lprc, POINT pt);
void OffsetRect(RECT* lprc, int x, int y);
void InflateRect(RECT* lprc, int xAmt, int yAmt);
BOOL IntersectRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL UnionRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
// The result has to be a rectangle, so the second source is cut away only if it spans the first
// completely in width or height. Removing a corner or a hole leaves the first source unchanged.
BOOL SubtractRect(RECT* lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
BOOL EqualRect(const RECT* lprc1, const RECT* lprc2);

// Caret
void CreateCaret(HWND hwnd, HBITMAP hbmp, int nWidth, int nHeight);
void DestroyCaret(void);
void HideCaret(HWND hwnd);
void ShowCaret(HWND hwnd);
void SetCaretPos(int x, int y);
void GetCaretPos(POINT* lppt);
UINT GetCaretBlinkTime(void);
void SetCaretBlinkTime(UINT uMSeconds);

// Clipboard (inside the program)
BOOL OpenClipboard(HWND hwnd);
BOOL CloseClipboard(void);
BOOL EmptyClipboard(void);
HANDLE SetClipboardData(UINT uFormat, HANDLE hData);
// The handle remains the clipboard's property: use or copy the data while the clipboard is open,
// and do not free it. After SetClipboardData the same holds for the handle that was given.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT uFormat);
int CountClipboardFormats(void);
// Start with 0 and pass each answer back in to get the next format; 0 ends the walk. The clipboard
// has to stay open meanwhile.
UINT EnumClipboardFormats(UINT uFormat);
HWND GetClipboardOwner(void);

// Dialogs
int DialogBox(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc);
int DialogBoxParam(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc,
                   LPARAM lParamInit);
int DialogBoxIndirect(HINSTANCE hinst, HGLOBAL hglbDlgTemplate, HWND hwndOwner, DLGPROC dlgprc);
int DialogBoxIndirectParam(HINSTANCE hinst, HGLOBAL hglbDlgTemplate, HWND hwndOwner,
                           DLGPROC dlgprc, LPARAM lParamInit);
HWND CreateDialog(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc);
HWND CreateDialogParam(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc,
                       LPARAM lParamInit);
HWND CreateDialogIndirect(HINSTANCE hinst, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc);
HWND CreateDialogIndirectParam(HINSTANCE hinst, const void* lpvDlgTmp, HWND hwndOwner,
                               DLGPROC dlgprc, LPARAM lParamInit);
// Ends a dialog run by the DialogBox family and supplies its result; the dialog closes after the
// procedure returns, not inside this call. A modeless dialog from the CreateDialog family is
// closed with DestroyWindow instead.
void EndDialog(HWND hwndDlg, int nResult);
LRESULT DefDlgProc(HWND hwndDlg, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessage(HWND hwndDlg, MSG* lpmsg);
HWND GetDlgItem(HWND hwndDlg, int idControl);
int GetDlgCtrlID(HWND hwndControl);
void SetDlgItemText(HWND hwndDlg, int idControl, LPCSTR lpsz);
int GetDlgItemText(HWND hwndDlg, int idControl, LPSTR lpsz, int cbMax);
void SetDlgItemInt(HWND hwndDlg, int idControl, UINT uValue, BOOL fSigned);
// Since 0 is also a legal number, failure shows in lpfTranslated and not in the result. With
// fSigned, the 16-bit answer must be cast back: -1 arrives as 0xFFFF.
UINT GetDlgItemInt(HWND hwndDlg, int idControl, BOOL* lpfTranslated, BOOL fSigned);
void CheckDlgButton(HWND hwndDlg, int idButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hwndDlg, int idButton);
void CheckRadioButton(HWND hwndDlg, int idFirstButton, int idLastButton, int idCheckButton);
LRESULT SendDlgItemMessage(HWND hwndDlg, int idControl, UINT uMsg, WPARAM wParam, LPARAM lParam);
HWND GetNextDlgTabItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious);
HWND GetNextDlgGroupItem(HWND hwndDlg, HWND hwndControl, BOOL fPrevious);
void MapDialogRect(HWND hwndDlg, RECT* lprc);
DWORD GetDialogBaseUnits(void);  // MAKELONG(base width, base height) of the system font

// Message boxes
int MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle);
void MessageBeep(UINT uAlert);

// Menus
HMENU CreateMenu(void);
HMENU CreatePopupMenu(void);
BOOL DestroyMenu(HMENU hmenu);
BOOL IsMenu(HMENU hmenu);
// idNewItem is the item's command, or the popup's HMENU with MF_POPUP; lpNewItem is the
// text, the HBITMAP in its low word with MF_BITMAP, the item data with MF_OWNERDRAW.
BOOL AppendMenu(HMENU hmenu, UINT fuFlags, UINT idNewItem, LPCSTR lpNewItem);
BOOL InsertMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpNewItem);
BOOL ModifyMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpNewItem);
BOOL DeleteMenu(HMENU hmenu, UINT idItem, UINT fuFlags);
// Detaches an item but keeps its popup menu alive for reuse, whereas DeleteMenu destroys the popup
// too. After removal the caller owns the popup and must destroy it if it is not attached again.
BOOL RemoveMenu(HMENU hmenu, UINT idItem, UINT fuFlags);
BOOL CheckMenuItem(HMENU hmenu, UINT idCheckItem, UINT fuCheck);      // answers the previous state
BOOL EnableMenuItem(HMENU hmenu, UINT idEnableItem, UINT fuEnable);  // answers the previous state
BOOL HiliteMenuItem(HWND hwnd, HMENU hmenu, UINT idHiliteItem, UINT fuHilite);
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU hmenu);
HMENU GetSubMenu(HMENU hmenu, int nPos);
// Answers -1 for an item that opens a popup, which is 0xFFFF in the unsigned 16-bit result.
// Compare with (UINT)-1, because a plain -1 is an int and would not match.
UINT GetMenuItemID(HMENU hmenu, int pos);
int GetMenuItemCount(HMENU hmenu);
UINT GetMenuState(HMENU hmenu, UINT idItem, UINT fuFlags);
int GetMenuString(HMENU hmenu, UINT idItem, LPSTR lpsz, int cbMax, UINT fuFlags);
void DrawMenuBar(HWND hwnd);
BOOL TrackPopupMenu(HMENU hmenu, UINT fuFlags, int x, int y, int nReserved, HWND hwnd,
                    const RECT* lprc);
HMENU GetSystemMenu(HWND hwnd, BOOL fRevert);
HMENU LoadMenu(HINSTANCE hinst, LPCSTR lpszMenuName);
HMENU LoadMenuIndirect(const void* lpmt);

// Accelerators
HACCEL LoadAccelerators(HINSTANCE hinst, LPCSTR lpszTableName);
// A nonzero answer means the key was turned into a command and handled, so the loop must not
// translate or dispatch the message as well, or the key would act twice.
int TranslateAccelerator(HWND hwnd, HACCEL haccl, MSG* lpmsg);

// MDI
LRESULT DefFrameProc(HWND hwnd, HWND hwndMDIClient, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Takes the place of DefWindowProc in an MDI child. Messages such as WM_SIZE, WM_SETFOCUS and
// WM_CHILDACTIVATE must reach it even when the child handles them, or MDI activation and
// maximizing stop working properly.
LRESULT DefMDIChildProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
BOOL TranslateMDISysAccel(HWND hwndClient, MSG* lpmsg);
UINT ArrangeIconicWindows(HWND hwnd);

W16_END_DECLS
