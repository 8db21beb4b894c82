// Layout and painting: border widths, picture sizes, row height, rows with
// tree lines, plus and minus boxes, folder pictures, grid cells and texts.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include <vxdraw.h>
#include <vxmodel.h>

#include "tree.h"

namespace tree {

namespace {

// Yields a field's byte offset in TreeData as a WORD. kBorder passes the four width fields in the
// order top, bottom, left, right.
#define OFS(f) static_cast<WORD>(offsetof(TreeData, f))
const vx::BorderBinding kBorder = {OFS(borderType), TP_BORDERCOLOR, TP_SHADOWCOLOR,
                                   {OFS(borderTop), OFS(borderBottom), OFS(borderLeft), OFS(borderRight)}};

// Built-in picture sizes, width by height.
constexpr PicSize kPlus = {13, 13}, kMinus = {13, 13}, kOpen = {10, 13}, kClose = {10, 12}, kLeaf = {11, 10};

// A picture property's kind and GDI handle.
PICTUREINFO picture_info(HPIC pic) {
  // Zeroed first, so the fields hold defined values even where read_picture writes none.
  PICTUREINFO info{};
  vx::read_picture(pic, &info);
  return info;
}

// The drawn size of a replaceable picture: the bitmap's, else the built-in one.
void measure(HCTL hctl, HPIC TreeData::*field, PicSize TreeData::*size, PicSize builtin) {
  // The two member pointers choose which picture is read and which size field is written, so the
  // five get_pic_ wrappers for node pictures share this code.
  TreeData* d = data(hctl);
  if (!d) return;
  PICTUREINFO info = picture_info(d->*field);
  PicSize s = builtin;
  // Any kind other than a bitmap keeps the built-in size, which matches blit: bitmap_of gives 0
  // for such a picture and the built-in one is drawn. A failed bitmap_size may have touched s,
  // hence the second assignment.
  if (info.type == PICTYPE_BITMAP && !vx::bitmap_size(info.handle, &s.width, &s.height)) s = builtin;
  // Looked up again, so that the write does not go through a pointer taken before the picture
  // calls.
  d = data(hctl);
  if (d) d->*size = s;
}

}  // namespace

void calc_border_width(HCTL hctl) {
  // The tree's own widths: None keeps a pixel, Raised and Lowered are thinner
  // at the bottom and left.
  static const vx::BorderWidths kWidths[6] = {
      {1, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 2}, {2, 1, 1, 2}, {1, 3, 1, 3}, {2, 1, 2, 2}};
  // The 6 is the row count of kWidths; paint_border passes the same count along with kBorder.
  vx::calc_border_width(kBorder, kWidths, 6, hctl);
}

// Sets the sizes without reading any picture property. PicSize declares height before width, so
// kOpen {10, 13} is 10 high and 13 wide.
void builtin_pic_sizes(TreeData* d) {
  d->sizeClose = kClose;
  d->sizeLeaf = kLeaf;
  d->sizeMinus = kMinus;
  d->sizeOpen = kOpen;
  d->sizePlus = kPlus;
}

// Derives the grid cell from the whole Picture bitmap. size_list reads cellHeight, so it has to
// run after this for the rows to follow a new picture.
void get_pic_size(HCTL hctl) {
  TreeData* d = data(hctl);
  if (!d) return;
  PICTUREINFO info = picture_info(d->picture);
  int16_t w = 0, h = 0, cw = 0, ch = 0;
  if (info.type == PICTYPE_BITMAP) {
    if (vx::bitmap_size(info.handle, &w, &h)) {
      d = data(hctl);
      // A count of 0 or less is taken as 1, which also avoids a division by zero. A 64 by 16
      // bitmap with 4 columns and 1 row gives cells of 16 by 16; pixels left over by the division
      // belong to no cell.
      cw = static_cast<int16_t>(w / (d->picCols > 0 ? d->picCols : 1));
      ch = static_cast<int16_t>(h / (d->picRows > 0 ? d->picRows : 1));
    }
  } else if (info.type == PICTYPE_ICON) {
    // An icon gets a picture size but its cell stays 0 by 0, so it does not raise the row height;
    // paint_rows draws no grid cell for it either.
    w = h = 32;
  }
  d = data(hctl);
  // Also reached without a usable picture: the zeros then replace the sizes of the previous one.
  d->picWidth = w;
  d->picHeight = h;
  d->cellWidth = cw;
  d->cellHeight = ch;
}

void get_pic_plus(HCTL hctl) { measure(hctl, &TreeData::picPlus, &TreeData::sizePlus, kPlus); }
void get_pic_minus(HCTL hctl) { measure(hctl, &TreeData::picMinus, &TreeData::sizeMinus, kMinus); }
void get_pic_open(HCTL hctl) { measure(hctl, &TreeData::picOpen, &TreeData::sizeOpen, kOpen); }
void get_pic_close(HCTL hctl) { measure(hctl, &TreeData::picClose, &TreeData::sizeClose, kClose); }
void get_pic_leaf(HCTL hctl) { measure(hctl, &TreeData::picLeaf, &TreeData::sizeLeaf, kLeaf); }

int16_t rows_right(HWND hwnd, const TreeData* d, int16_t clientRight) {
  // The scroll bar shares one pixel with the right border. With a client width of 200, a bar of 17
  // and a border of 1 the rows end at 183; without the bar they end at 199.
  if (is_vscroll(hwnd, d)) return static_cast<int16_t>(clientRight - (GetSystemMetrics(SM_CXVSCROLL) + d->borderRight - 1));
  return static_cast<int16_t>(clientRight - d->borderRight);
}

void size_list(HWND hwnd, HCTL hctl) {
  if (TreeData* d = data(hctl)) size_list(hwnd, d);
}

// Takes the row height from the tallest of text, node pictures and grid cell, then the last row
// from the client height. Picture sizes and border widths must be current before the call.
void size_list(HWND hwnd, TreeData* d) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  // The measure uses a window DC's default font, which never changes: it is
  // taken once for the library and kept.
  static int measured = -1;
  // If GetDC fails, measured stays negative: this layout counts the text as 0 high and the next
  // call tries again.
  if (measured < 0) {
    if (HDC dc = GetDC(hwnd)) {
      RECT m = {0, 0, 0, 0};
      DrawText(dc, "Hello", -1, &m, DT_CALCRECT | DT_SINGLELINE);
      measured = m.bottom - m.top;
      ReleaseDC(hwnd, dc);
    }
  }
  int textHeight = measured > 0 ? measured : 0;
  // Room for two lines of text in each row.
  if (d->multiLine) textHeight *= 2;
  int h = textHeight;
  h = std::max<int>(h, d->sizeClose.height);
  h = std::max<int>(h, d->sizeLeaf.height);
  h = std::max<int>(h, d->sizeMinus.height);
  h = std::max<int>(h, d->sizeOpen.height);
  h = std::max<int>(h, d->sizePlus.height);
  h = std::max<int>(h, d->cellHeight);
  // A text height of 16 with pictures no taller than 13 and no offset gives 16 + 3 = 19. A
  // negative heightOffset can bring the result to 0 or below, which the test further down catches
  // before dividing.
  d->rowHeight = static_cast<int16_t>(h + d->heightOffset + 3);
  const int avail = rc.bottom - d->borderBottom - d->borderTop;
  if (d->rowHeight <= 0) {
    d->lastRow = -1;  // no row fits a height of 0 or less
  } else {
    // The height and the row height seldom change between layouts: the last
    // division is kept.
    static int keptAvail = -1, keptHeight = 0, keptRow = 0;
    // The kept values are shared by all tree controls, so both inputs are compared. keptHeight
    // starts at 0, which no positive row height equals, so the first call always divides.
    if (avail != keptAvail || d->rowHeight != keptHeight) {
      keptAvail = avail;
      keptHeight = d->rowHeight;
      keptRow = avail / d->rowHeight;
      // The quotient is the index of the partly visible row, which is dropped when less than a
      // quarter of it shows. With rows of 19, a height of 200 leaves 10 pixels and lastRow is 10;
      // a height of 193 leaves 3, below 19 / 4 = 4, and lastRow is 9.
      if (avail % d->rowHeight < d->rowHeight / 4) --keptRow;
    }
    d->lastRow = static_cast<int16_t>(keptRow);
  }
  // Must follow the assignment of lastRow, from which the range is computed.
  set_range(d);
}

void set_range(TreeData* d) {
  // With 30 displayed nodes and lastRow 10 the range is 20: at its end ten nodes fill rows 0 to 9,
  // so the last node does not fall on a row that may be cut off.
  const int range = d->displayed - d->lastRow;
  vert_set_range(d, range < 1 ? 0 : range);
}

void paint_border(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 6, hwnd, hctl, hdc); }

namespace {

// What one paint needs that would take a host call: colours and pictures,
// resolved before the node block is locked.
struct PaintKit {
  HCTL hctl;
  HDC dc;
  const vx::BitmapSource* source;  // the pictures are copied through it
  COLORREF fore, selBack, selText, lines;
  HBITMAP plus, minus, open, close, leaf, grid;  // bitmaps of the picture properties, 0 = built-in
  HINSTANCE inst;
  HBITMAP builtin[5];  // the library's node pictures, each loaded once a paint when first needed
};

// The values index both kBuiltinNames and PaintKit::builtin, so all three must keep the same order
// and length.
enum Builtin { kNodePlus, kNodeMinus, kNodeOpen, kNodeClose, kNodeLeaf };
const char* const kBuiltinNames[5] = {"Node_Plus", "Node_Minus", "Node_Open", "Node_Close", "Node_Leaf"};

// A result of 0 makes blit fall back to the built-in picture, and for the grid it means that no
// cell is drawn.
HBITMAP bitmap_of(HPIC pic) {
  PICTUREINFO info = picture_info(pic);
  return info.type == PICTYPE_BITMAP ? info.handle : 0;
}

// Only bitmaps loaded here enter k.builtin, and paint_rows deletes those at its end. Bitmaps of
// the picture properties must stay out of that array.
void blit(PaintKit& k, HBITMAP bmp, Builtin builtin, int x, int y, int w, int h, int sx = 0, int sy = 0) {
  if (!bmp) {
    if (!k.builtin[builtin]) k.builtin[builtin] = LoadBitmap(k.inst, kBuiltinNames[builtin]);
    bmp = k.builtin[builtin];
  }
  // After a failed load the slot is still 0, so the picture is skipped and the next node that
  // needs it tries again.
  if (!bmp) return;
  k.source->copy(bmp, x, y, w, h, sx, sy);
}

// Works in columns H wide, as wide as a row is high: the plus or minus box is centred in column L
// - 1 counted from X, the folder or leaf in column L. Returns the width taken beyond the box
// column, which draw_lines adds to the text position.
int paint_bitmaps(PaintKit& k, const TreeData* d, const TREENODE* n, int j, int L, int H, int t, int X) {
  int result = 0;
  const TREENODE& node = n[j];
  const int pt = picture_type(d);
  // Picture types 1 and 3 show boxes, 2 and 3 show folders and leaves. A node without children
  // gets no box.
  if (node.hasChildren && (pt == 1 || pt == 3)) {
    const bool open = node.expanded != 0;
    const PicSize s = open ? d->sizeMinus : d->sizePlus;
    blit(k, open ? k.minus : k.plus, open ? kNodeMinus : kNodePlus, X + H * (L - 1) + (H - s.width) / 2 + 1,
         t + (H - s.height) / 2 + 1, s.width, s.height);
  }
  if (pt == 2 || pt == 3) {
    HBITMAP bmp;
    Builtin name;
    PicSize s;
    if (node.hasChildren && node.expanded) bmp = k.open, name = kNodeOpen, s = d->sizeOpen;
    else if (node.hasChildren) bmp = k.close, name = kNodeClose, s = d->sizeClose;
    else bmp = k.leaf, name = kNodeLeaf, s = d->sizeLeaf;
    blit(k, bmp, name, X + H * L + (H - s.width) / 2 + 1, t + (H - s.height) / 2 + 1, s.width, s.height);
    result = H;
  }
  if (node.picture > 0 && k.grid) {
    int cell = node.picture;
    // The selected cell goes before the expanded one, but a selected node without a picSelect
    // still shows picExpand when it is expanded. The test uses the Selected node, not the multiple
    // selection.
    if (j == d->selected && node.picSelect > 0) cell = node.picSelect;
    else if (node.expanded && node.picExpand > 0) cell = node.picExpand;
    POINT src;
    if (vx::picture_cell_origin(static_cast<int16_t>(cell), d->picCols, d->picRows, d->cellWidth, d->cellHeight,
                                &src)) {
      const int cw = d->cellWidth, ch = d->cellHeight;
      k.source->copy(k.grid, X + H * L + result + (H - cw) / 2 + d->picXOffset + 1,
                     t + (H - ch) / 2 + d->picYOffset + 1, cw, ch, src.x, src.y);
      // Width is added only when the cell was found, so a cell number outside the grid leaves no
      // gap before the text.
      result += cw + 2;
    }
  }
  return result;
}

// Returns where the text starts, relative to the row area. For a level 2 node with H = 19, box and
// folder, that is 2 + 19 + 19 for its own level, 19 for level 1 and 1 more, 60 in all.
int draw_lines(PaintKit& k, const TreeData* d, const TREENODE* n, const RECT& R, int j) {
  const int H = R.bottom - R.top;
  const int L = n[j].level;
  auto x = [&](int level) { return R.left + H * (level - 1) + H / 2; };
  // Levels up to suppressLines get no lines: a value of 1 hides those of the top level only.
  auto drawn = [&](int level) { return d->treeLines && d->suppressLines < level; };
  const int y = R.top + H / 2;
  int acc = 2;
  int anc = j;
  for (int lv = L; lv >= 1; --lv) {
    if (lv == L) {
      if (drawn(lv)) {
        vx::line(k.dc, x(lv), y, R.left + H * lv, y);
        // The last sibling's vertical line stops at the middle of the row; any other runs through
        // to meet the next sibling's.
        if (n[j].lastSibling) vx::line(k.dc, x(lv), y, x(lv), R.top - 1);
        else vx::line(k.dc, x(lv), R.top, x(lv), R.bottom);
      }
      const int pt = picture_type(d);
      // With neither lines nor boxes at this level its column is left out, so the pictures and the
      // text move H to the left. The pictures are painted after this level's lines and cover them.
      if (drawn(lv) || pt == 1 || pt == 3) acc += H + paint_bitmaps(k, d, n, j, L, H, R.top, R.left);
      else acc += paint_bitmaps(k, d, n, j, L, H, R.top, R.left - H);
    } else {
      // The ancestor of this level: walk up the parent indices.
      while (anc >= 0 && n[anc].level > lv) {
        int p = n[anc].parent;
        // A parent must have a lower index than its child. Anything else ends the climb with -1,
        // so a bad index can neither loop forever nor read outside the block.
        anc = p >= 0 && p < anc ? p : -1;
      }
      // The line passes through this row only if the ancestor has a further sibling below it.
      if (anc >= 0 && n[anc].level == lv && !n[anc].lastSibling && drawn(lv)) vx::line(k.dc, x(lv), R.top, x(lv), R.bottom);
      acc += H;
    }
  }
  return acc + 1;
}

void draw_text(HDC dc, const TreeData* d, const char* text, RECT T) {
  UINT format = DT_SINGLELINE | DT_VCENTER;
  if (d->multiLine) {
    RECT m = {0, 0, 0, 0};
    DrawText(dc, text, -1, &m, DT_CALCRECT | DT_SINGLELINE);
    // Wraps only text with a line break or text more than 2 pixels wider than the row's text area;
    // the rest stays on one centred line.
    if ((m.right - m.left) - 2 > T.right - T.left || std::strchr(text, '\n')) format = DT_WORDBREAK | DT_VCENTER;
  }
  DrawText(dc, text, -1, &T, format);
}

// At design time the control's name stands in for the nodes. The name is cut to TREE_TEXT_MAX
// characters, and the host string is freed only after the copy has been drawn.
void paint_design(HCTL hctl, HDC dc, const RECT& r) {
  HOSTSTRING name = 0;
  if (HOSTGETPROPERTY(hctl, TP_NAME, &name) != 0 || !name) return;
  if (const char* s = HOSTDEREFSTRING(name)) {
    char buf[TREE_TEXT_MAX + 1];
    int n = 0;
    while (n < TREE_TEXT_MAX && s[n]) {
      buf[n] = s[n];
      ++n;
    }
    buf[n] = 0;
    RECT t = {static_cast<int16_t>(r.left + 3), static_cast<int16_t>(r.top + 2), r.right, r.bottom};
    DrawText(dc, buf, -1, &t, DT_SINGLELINE);
  }
  HOSTFREESTRING(name);
}

void paint_rows(HWND hwnd, HCTL hctl, HDC dc, const RECT& r) {
  TreeData* d = data(hctl);
  PaintKit k{};
  k.hctl = hctl;
  k.dc = dc;
  k.fore = GETCONTROLCOLOR(hctl, TP_FORECOLOR);
  k.selBack = GETCONTROLCOLOR(hctl, TP_SELBACKCOLOR);
  k.selText = GETCONTROLCOLOR(hctl, TP_SELTEXTCOLOR);
  k.lines = GETCONTROLCOLOR(hctl, TP_TREELINECOLOR);
  // Looked up again after the colour calls, and once more after the picture calls below.
  d = data(hctl);
  const HPIC pics[6] = {d->picPlus, d->picMinus, d->picOpen, d->picClose, d->picLeaf, d->picture};
  HBITMAP bmps[6];
  for (int i = 0; i < 6; ++i) bmps[i] = bitmap_of(pics[i]);
  k.plus = bmps[0], k.minus = bmps[1], k.open = bmps[2], k.close = bmps[3], k.leaf = bmps[4], k.grid = bmps[5];
  k.inst = vx::frame_state().instance;
  const vx::BitmapSource source(dc);
  k.source = &source;
  d = data(hctl);

  // Cleared first, so rows below the last node read as empty.
  for (int16_t& row : d->rows) row = -1;
  const vx::ScopedPen pen(dc, PS_SOLID, 0, k.lines);  // the tree lines' pen, for every row
  struct Release {
    PaintKit& k;
    ~Release() {
      // Runs however the function is left, and frees only the slots that were loaded.
      for (HBITMAP b : k.builtin)
        if (b) DeleteObject(b);
    }
  } release{k};
  TREENODE* n = lock_nodes(d);
  const int H = d->rowHeight;
  int i = 0;
  // j walks the node indices while i counts rows and advances only for displayed nodes. n is
  // tested before d is read, because both can be null after a GetNode event.
  for (int j = d->topNode; n && j < d->listCount && i <= d->lastRow; ++j) {
    if (!display_node(d, n, j)) continue;
    // Rows beyond the table are still painted, but their nodes are not recorded.
    if (i < TREE_ROWS) d->rows[i] = static_cast<int16_t>(j);
    RECT R;
    R.left = static_cast<int16_t>(r.left + d->borderLeft);
    R.top = static_cast<int16_t>(r.top + i * H);
    R.bottom = static_cast<int16_t>(r.top + (i + 1) * H);
    R.right = rows_right(hwnd, d, r.right);
    RECT S = R;
    const bool sel = check_select(d, n, j);
    // Filled before draw_lines, so that lines and pictures lie on top. Without highlightAll a
    // selected node keeps its own row colour here and the selection is filled later, from the text
    // onwards.
    if (sel && d->highlightAll) vx::fill(dc, R, k.selBack);
    else if (n[j].back != TREE_NO_COLOR) vx::fill(dc, R, n[j].back);
    const int w = draw_lines(k, d, n, R, j);
    RECT T;
    T.left = static_cast<int16_t>(r.left + w + d->textXOffset);
    T.top = static_cast<int16_t>(R.top + d->textYOffset);
    T.bottom = static_cast<int16_t>(R.bottom + d->textYOffset);
    T.right = R.right;
    // The selection and focus area then begins 2 pixels before the text; with highlightAll it
    // remains the whole row.
    if (!d->highlightAll) S.left = static_cast<int16_t>(T.left - 2);
    if (sel && !d->highlightAll) vx::fill(dc, S, k.selBack);
    if (d->hasFocus && j == d->selected) DrawFocusRect(dc, &S);
    // Selection colour first, then the node's own colour, then ForeColor.
    SetTextColor(dc, sel ? k.selText : n[j].fore != TREE_NO_COLOR ? n[j].fore : k.fore);

    char text[TREE_TEXT_MAX + 1] = "";
    bool have = true;
    if (virtual_mode(d)) {
      // The handler may change the tree: nothing stays locked across it, and
      // the walk goes on with what the tree holds afterwards.
      unlock_nodes(d);
      // The old text is released before the event, so a handler that sets none leaves the row
      // without text instead of repeating the previous node's.
      vx::free_string(hctl, kTextField);
      fire_index(hctl, TE_GETNODE, j);
      d = data(hctl);
      have = false;
      if (d && d->text) {
        HOSTSTRING hs = d->text;
        if (const char* s = HOSTDEREFSTRING(hs)) {
          int c = 0;
          while (c < TREE_TEXT_MAX && s[c]) {
            text[c] = s[c];
            ++c;
          }
          text[c] = 0;
          have = true;
        }
        d = data(hctl);
      }
      // If the control or its node block is gone, n is null and the loop ends; have is then still
      // false when the control is gone, so d is not used for drawing.
      n = d ? lock_nodes(d) : nullptr;
    } else {
      node_text(d, n, j, text, sizeof text);
    }
    if (have) draw_text(dc, d, text, T);
    ++i;
  }
  if (n) unlock_nodes(d);
}

// Background first, then the name or the rows, and the border last, over whatever reached the
// edges. At run time a tree without a node block shows only background and border.
void paint_face(HWND hwnd, HCTL hctl, HDC mem, const RECT& rc) {
  vx::fill(mem, rc, GETCONTROLCOLOR(hctl, TP_BACKCOLOR));

  TreeData* d = data(hctl);
  RECT r = rc;
  r.left = static_cast<int16_t>(r.left + d->borderLeft);
  r.top = static_cast<int16_t>(r.top + d->borderTop);
  {
    const vx::Selected font(mem, d->font ? d->font : GetStockObject(SYSTEM_FONT));
    // Text drawn opaque would cover the row and selection fills behind it.
    SetBkMode(mem, TRANSPARENT);
    if (HOSTMODE() == HOSTMODE_DESIGN) paint_design(hctl, mem, r);
    else if (data(hctl)->hNodes) paint_rows(hwnd, hctl, mem, r);
  }
  paint_border(hwnd, hctl, mem);
}

}  // namespace

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  {
    vx::OffscreenBuffer buf(hdc, rc.right, rc.bottom);
    paint_face(hwnd, hctl, buf.dc(), rc);
  }
  // Runs after the buffer's scope has closed, with the painting done.
  vert_set_position(hwnd, hctl);
}

}  // namespace tree
