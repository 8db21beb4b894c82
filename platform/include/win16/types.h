// Win16 base types, widths and helper macros.
//
// One rule sets every width: a value that carries a pointer or a procedure is
// pointer-wide (LPARAM, LRESULT, procedures, far and near pointers); every other
// value keeps its Win16 width (WPARAM, UINT and message numbers 16 bits, handles
// 16 bits, LONG and DWORD 32 bits).
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define W16_EXTERN_C extern "C"
#define W16_BEGIN_DECLS extern "C" {
#define W16_END_DECLS }
#else
#define W16_EXTERN_C
#define W16_BEGIN_DECLS
#define W16_END_DECLS
#endif

// Calling-convention and segment words of Win16 sources; they carry no meaning here.
#define FAR
#define NEAR
#define PASCAL
#define CDECL
#define WINAPI
#define CALLBACK
#define EXPORT
#define _export
#define _loadds
#define __export

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int16_t BOOL;
typedef uint16_t UINT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef int16_t INT16;
typedef uint16_t UINT16;

typedef uint16_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;

typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* PSTR;
typedef char* NPSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef int* LPINT;
typedef BOOL* LPBOOL;

typedef uint32_t COLORREF;
typedef COLORREF* LPCOLORREF;

// 16-bit handles: indices into the platform's typed tables, never 0 and never
// below 0x20 when valid. A stale or wrong-kind handle is refused.
typedef uint16_t HANDLE;
typedef uint16_t HWND;
typedef uint16_t HDC;
typedef uint16_t HGDIOBJ;
typedef uint16_t HPEN;
typedef uint16_t HBRUSH;
typedef uint16_t HFONT;
typedef uint16_t HBITMAP;
typedef uint16_t HRGN;
typedef uint16_t HPALETTE;
typedef uint16_t HGLOBAL;
typedef uint16_t HLOCAL;
typedef uint16_t HINSTANCE;
typedef uint16_t HMODULE;
typedef uint16_t HTASK;
typedef uint16_t HICON;
typedef uint16_t HCURSOR;
typedef uint16_t HMENU;
typedef uint16_t HRSRC;
typedef uint16_t HACCEL;
typedef uint16_t HMETAFILE;
typedef uint16_t ATOM;
typedef HANDLE* LPHANDLE;

#ifndef NULL
#define NULL 0
#endif
#define FALSE 0
#define TRUE 1

typedef struct tagPOINT {
  int16_t x;
  int16_t y;
} POINT, *PPOINT, *NPPOINT, *LPPOINT;

typedef struct tagRECT {
  int16_t left;
  int16_t top;
  int16_t right;
  int16_t bottom;
} RECT, *PRECT, *NPRECT, *LPRECT;
typedef const RECT* LPCRECT;

typedef struct tagSIZE {
  int16_t cx;
  int16_t cy;
} SIZE, *PSIZE, *LPSIZE;

// A procedure passed where Win16 passed a FARPROC; cast to the real type before calling.
typedef void (*FARPROC)(void);

#define MAKELONG(low, high) ((LONG)(((WORD)(low)) | (((DWORD)((WORD)(high))) << 16)))
#define MAKELPARAM(low, high) ((LPARAM)(DWORD)MAKELONG(low, high))
#define MAKELRESULT(low, high) ((LRESULT)(DWORD)MAKELONG(low, high))
#define MAKEWORD(low, high) ((WORD)(((BYTE)(low)) | (((WORD)((BYTE)(high))) << 8)))
#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define MAKEPOINT(l) (*(POINT*)&(l))

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))

#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)((WORD)(i)))
#define IS_INTRESOURCE(p) (((uintptr_t)(p)) < 0x10000)
#define MAKEINTATOM(i) ((LPCSTR)(uintptr_t)((WORD)(i)))
