// Dates as drop targets: the feedback frame drawn, moved, kept over a paint
// and removed, DropDate through the drag properties and through the host's
// drag messages and its automatic drag.
#include "fixture.h"

namespace month_test {
namespace {

class DropTest : public MonthTest {
 protected:
  // June 1994, DayFirst 0, client 200 by 150: day 1 at row 2, column 3.
  static POINT day_point(int day) {
    const int k = 3 + day;
    return POINT{static_cast<int16_t>(2 + ((k + 13) % 7) * 28 + 10), static_cast<int16_t>(((k + 13) / 7) * 18 + 9)};
  }
  void drag_over_day(int day) {
    const POINT p = day_point(day);
    set(MP_DRAGX, p.x);
    set(MP_DRAGY, p.y);
    set(MP_DRAGOVER, 0);
  }
  std::vector<int16_t> feedback() {
    const MONTHCTL* d = data();
    return {d->dragOverDay, d->dragRect[0], d->dragRect[1], d->dragRect[2], d->dragRect[3]};
  }
  // The pixels of the top edge of a day's cell, as the screen shows them.
  std::vector<COLORREF> edge(int day) {
    const POINT p = day_point(day);
    std::vector<COLORREF> out;
    for (int x = p.x - 10; x < p.x + 18; ++x) {
      out.push_back(screen_pixel(x, p.y - 8));
      out.push_back(screen_pixel(x, p.y - 7));
    }
    return out;
  }
  POINT screen(POINT p) {
    ClientToScreen(hwnd(), &p);
    return p;
  }
};

TEST_F(DropTest, FeedbackThroughTheDragProperties) {
  const std::vector<COLORREF> plain1 = edge(1), plain2 = edge(2);
  drag_over_day(1);
  // The cell of day 1 (x 86..113, y 36..53 with DateBorder Raised) inset by 1.
  EXPECT_EQ(feedback(), (std::vector<int16_t>{1, 87, 37, 113, 53}));
  EXPECT_NE(edge(1), plain1);
  drag_over_day(2);
  EXPECT_EQ(edge(1), plain1);
  EXPECT_NE(edge(2), plain2);
  // A paint wipes the screen's frame; it is drawn again, so the next move erases cleanly.
  repaint();
  EXPECT_NE(edge(2), plain2);
  drag_over_day(1);
  EXPECT_EQ(edge(2), plain2);
  // Over no day: no feedback.
  set(MP_DRAGX, 5);
  set(MP_DRAGY, 5);
  set(MP_DRAGOVER, 0);
  EXPECT_EQ(feedback(), (std::vector<int16_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(edge(1), plain1);
  drag_over_day(3);
  set(MP_DRAGX, -1);
  set(MP_DRAGOVER, 0);
  EXPECT_EQ(feedback(), (std::vector<int16_t>{-1, 0, 0, 0, 0}));
  EXPECT_TRUE(own().empty());
}

TEST_F(DropTest, DropDateThroughTheDragProperties) {
  drag_over_day(12);
  const POINT p = day_point(12);
  set(MP_DRAGX, p.x);
  set(MP_DRAGY, p.y);
  set(MP_DRAGDROP, 0x10007);
  EXPECT_EQ(own(), Ev{"DropDate(12,7)"});
  EXPECT_EQ(feedback(), (std::vector<int16_t>{-1, 0, 0, 0, 0}));
  set_element(MP_DATEDISABLED, 20, 1);  // a disabled day takes drops too
  drag_over_day(20);
  const POINT q = day_point(20);
  set(MP_DRAGX, q.x);
  set(MP_DRAGY, q.y);
  set(MP_DRAGDROP, 3);
  EXPECT_EQ(own(), Ev{"DropDate(20,3)"});
  set(MP_DRAGX, 100);
  set(MP_DRAGY, 25);  // the day names
  set(MP_DRAGDROP, 3);
  EXPECT_TRUE(own().empty());
}

TEST_F(DropTest, MouseMoveAndClickEndTheFeedback) {
  const std::vector<COLORREF> plain = edge(5);
  drag_over_day(5);
  drag_to(150, 140);
  EXPECT_EQ(feedback(), (std::vector<int16_t>{-1, 0, 0, 0, 0}));
  EXPECT_EQ(edge(5), plain);
  drag_over_day(5);
  const POINT p = day_point(9);
  click(p.x, p.y);  // forgets the frame; the repaint of the days removes it
  EXPECT_EQ(feedback(), (std::vector<int16_t>{-1, 0, 0, 0, 0}));
  idle();
  EXPECT_EQ(edge(5), plain);
}

TEST_F(DropTest, HostDragMessagesReportTheSentPoint) {
  HCTL source = make(10, 170, 150, 100, "source");
  const POINT p = day_point(12);
  vbx::drag_over(month_, source, screen(p), DRAGSTATE_OVER);
  EXPECT_EQ(data()->dragOverDay, 12);
  vbx::drag_over(month_, source, screen(day_point(13)), DRAGSTATE_OVER);
  EXPECT_EQ(data()->dragOverDay, 13);
  vbx::drag_over(month_, source, screen(p), 1);  // leaving
  EXPECT_EQ(data()->dragOverDay, -1);
  vbx::drag_drop(month_, source, screen(p));
  const std::string src = std::to_string(static_cast<int16_t>(vbx::control_window(source)));
  const std::string at = std::to_string(p.x) + "," + std::to_string(p.y);
  Ev ev;
  for (const std::string& e : events())
    if (e.rfind("Drag", 0) == 0 || e.rfind("DropDate", 0) == 0) ev.push_back(e);
  EXPECT_EQ(ev, (Ev{"DragOver(\"source\"," + at + ",2)",
                    "DragOver(\"source\"," + std::to_string(day_point(13).x) + "," + std::to_string(day_point(13).y) +
                        ",2)",
                    "DragOver(\"source\"," + at + ",1)", "DropDate(12," + src + ")", "DragDrop(\"source\"," + at + ")"}));
}

TEST_F(DropTest, HostAutomaticDrag) {
  HCTL source = make(10, 170, 150, 100, "source");
  set(9 + 1, 1, source);  // DragMode (property 10) automatic
  POINT from = {20, 20}, to = day_point(16);
  ClientToScreen(vbx::control_window(source), &from);
  to = screen(to);
  w16_mouse_down(from.x, from.y);
  w16_mouse_move(to.x, to.y);
  idle();
  EXPECT_EQ(data()->dragOverDay, 16);
  clear_events();
  w16_mouse_up(to.x, to.y);
  idle();
  const Ev ev = own();
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(ev.front(), "DropDate(16," + std::to_string(static_cast<int16_t>(vbx::control_window(source))) + ")");
  EXPECT_EQ(data()->dragOverDay, -1);
}

}  // namespace
}  // namespace month_test
