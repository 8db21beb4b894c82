// Device-independent bitmaps: the records of a packed DIB (RT_BITMAP resources,
// icon and cursor images) and of a .BMP file.
//
// A packed DIB is a BITMAPINFOHEADER, its colour table (RGBQUAD entries: 2, 16
// or 256 for 1, 4 and 8 bits per pixel unless biClrUsed says fewer; none for 24
// bits) and the pixel rows, bottom row first, each row padded to a multiple of
// 4 bytes. Within a byte the leftmost pixel is in the high bits.
#pragma once

#include <win16/types.h>

#define W16_DIB_DEFINED 1

#pragma pack(push, 2)

typedef struct tagBITMAPFILEHEADER {  // 14 bytes at the start of a .BMP file
  WORD bfType;                        // 'BM' (0x4D42)
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;                    // offset of the pixel rows from the file start
} BITMAPFILEHEADER, *LPBITMAPFILEHEADER;

#pragma pack(pop)

typedef struct tagBITMAPINFOHEADER {  // 40 bytes
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;                      // positive: bottom-up rows
  WORD biPlanes;                      // 1
  WORD biBitCount;                    // 1, 4, 8 or 24
  DWORD biCompression;                // BI_RGB
  DWORD biSizeImage;                  // may be 0 for BI_RGB
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;                    // 0: the full table for the bit count
  DWORD biClrImportant;
} BITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagBITMAPCOREHEADER {  // 12 bytes (OS/2-style header, in some .BMP files)
  DWORD bcSize;
  WORD bcWidth;
  WORD bcHeight;
  WORD bcPlanes;
  WORD bcBitCount;
} BITMAPCOREHEADER, *LPBITMAPCOREHEADER;

typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct tagRGBTRIPLE {
  BYTE rgbtBlue;
  BYTE rgbtGreen;
  BYTE rgbtRed;
} RGBTRIPLE, *LPRGBTRIPLE;

typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO, *LPBITMAPINFO;

#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L

#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

#define CBM_INIT 0x00000004L

#ifdef __cplusplus
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER layout");
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER layout");
static_assert(sizeof(RGBQUAD) == 4, "RGBQUAD layout");
#endif
