// vbxrun: scripts run by the real program, output and exit status compared.
#include "fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace host_test {
namespace {

// The status stays -1 unless the command exits normally.
struct RunResult {
  std::string out, err;
  int status = -1;
};

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Runs vbxrun on the script (as a file, or on standard input).
RunResult vbxrun(const std::string& name, const std::string& script, bool stdin_script = false) {
  const char* b = std::getenv("VX_BUILD_DIR");
  std::string bin = std::string(b ? b : ".") + "/bin/vbxrun";
  std::string path = write_file(name + ".vbx", script);
  std::string out = scratch_dir() + "/" + name + ".out", err = scratch_dir() + "/" + name + ".err";
  // The command runs inside the scratch directory, so relative names in a script, such as
  // "input.vxf", are created and found there. Output and errors go to separate files, which lets
  // tests compare them independently.
  std::string cmd = "cd " + scratch_dir() + " && " + bin + (stdin_script ? " < " : " ") + path + " > " + out +
                    " 2> " + err;
  RunResult r;
  int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

// Properties are addressed both ways: 8 is Count and 10 is Mode. Ask has two handlers, which run
// in the order they were added, with $1 and $3 standing for the event's first and third arguments.
TEST(VbxRun, PropertiesEventsAndHandlers) {
  RunResult r = vbxrun("props", R"(# properties by number and by name
load VXHOSTT.VBX
form 200 100
create vxHOSTT a 10 10 50 20
set a Count 5
get a 8
set a 10 2
get a Mode
set a Colour 0x80000005
get a Colour
set a Text "say \"hi\"\n"
get a Text
set a Flag true
get a Flag
set a Total -70000
get a Total
get a Picture
setarray a Items 2 -3
getarray a Items 2
on a Ask echo asked $1 "$3"
on a Ask set a Mode 1
set a Ask 7
get a Mode
get a Width
echo "done"
)");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // Ask reports -70000 because the control takes lTotal from its stored Total, set a few lines
  // earlier. Mode reads 1 at the end, not 2, since the second handler changed it.
  EXPECT_EQ(r.out,
            "event a Loaded()\n"  // a control made on a loaded form hears HM_LOADED at once
            "event a Changed(5)\n"
            "a.Count = 5\n"
            "a.Mode = 2\n"
            "a.Colour = 0x80000005\n"
            "a.Text = \"say \\\"hi\\\"\\n\"\n"
            "a.Flag = 1\n"
            "a.Total = -70000\n"
            "a.Picture = none\n"
            "a.Items = -3\n"
            "event a Ask(7, -70000, \"ask me\")\n"
            "asked 7 ask me\n"
            "a.Mode = 1\n"
            "a.Width = 50\n"
            "done\n");
}

TEST(VbxRun, ErrorsGoToStandardErrorAndTheScriptGoesOn) {
  RunResult r = vbxrun("errors", R"(load VXHOSTT.VBX
load NOSUCH.VBX
form 100 100
create vxHOSTT a 0 0 20 20
set a Mode 9
frobnicate
get nobody Count
set a Reject -4
set a NoSuch 1
get a Count
method a 65536
)");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "event a Loaded()\na.Count = 0\n");
  std::vector<std::string> lines;
  std::istringstream in(r.err);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // An assertion, because the checks below index the vector.
  ASSERT_EQ(lines.size(), 7u) << r.err;
  // Only the start is compared; finding the text at position 0 is a prefix test, and the loader's
  // own explanation may follow it.
  EXPECT_EQ(lines[0].rfind("error 2: cannot load 'NOSUCH.VBX'", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "error 5: set a.Mode refused: error 380: Invalid property value");
  EXPECT_EQ(lines[2], "error 6: unknown command 'frobnicate'");
  EXPECT_EQ(lines[3], "error 7: no control named 'nobody'");
  EXPECT_EQ(lines[4], "error 8: set a.Reject refused: error 30001: Reject must not be negative");
  EXPECT_EQ(lines[5], "error 9: 'a' has no property 'NoSuch'");
  EXPECT_EQ(lines[6], "error 11: '65536' does not fit in 16 bits");  // not method 0
}

// The script arrives on standard input. It saves the form, destroys the control and rebuilds it
// from the file, so the values read at the end come from the saved form.
TEST(VbxRun, InputPaintPixelsAndSavedForms) {
  RunResult r = vbxrun("input", R"(load VXHOSTT.VBX
form 200 100
create vxHOSTT a 10 10 50 20
set a BackColor 0x0000FF00
pixel a 3 3
click a 4 5
set a Caption "abc"
msg a WM_GETTEXTLENGTH 0 0
set a Count 9
save input.vxf
destroy a
loadform input.vxf
get a Count
get a Caption
)",
                 true);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // Painted comes before the pixel value because reading a pixel first lets the pending paint run.
  // Changed(9) appears twice: once for the script's own assignment and once when loadform replays
  // the saved Count.
  EXPECT_EQ(r.out,
            "event a Loaded()\n"
            "event a Painted()\n"
            "a(3,3) = 0x0000FF00\n"
            "event a MouseDown(1, 0, 4, 5)\n"
            "event a MouseUp(1, 0, 4, 5)\n"
            "result = 3\n"
            "event a Changed(9)\n"
            "event a Changed(9)\n"
            "event a Loaded()\n"
            "a.Count = 9\n"
            "a.Caption = \"abc\"\n");
}

// The timer is due at 100, 200 and 300 within the first 350 ms, which gives three ticks. Setting
// it to 0 stops it, so the later 500 ms add none.
TEST(VbxRun, KeysModifiersAndTime) {
  RunResult r = vbxrun("keys", R"(load VXHOSTT.VBX
form 200 100
create vxHOSTT a 10 10 50 20
key a press x
type a "hi"
key a down VK_RETURN
mouse a down 3 4 shift
mouse a up 3 4
set a Timer 100
time 350
set a Timer 0
time 500
)");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // KeyDown carries the virtual key and KeyPress the character, so x gives 88 and then 120. The
  // second mouse argument is the modifier state: 1 while Shift is held for the press, 0 for the
  // release.
  EXPECT_EQ(r.out,
            "event a Loaded()\n"
            "event a KeyDown(88, 0)\n"
            "event a KeyPress(120)\n"
            "event a KeyDown(72, 0)\n"
            "event a KeyPress(104)\n"
            "event a KeyDown(73, 0)\n"
            "event a KeyPress(105)\n"
            "event a KeyDown(13, 0)\n"
            "event a KeyPress(13)\n"
            "event a KeyDown(16, 1)\n"  // the Shift key itself reaches the focused control
            "event a MouseDown(1, 1, 3, 4)\n"
            "event a MouseUp(1, 0, 3, 4)\n"
            "event a Painted()\n"  // time runs the pending paints too
            "event a Tick()\n"
            "event a Tick()\n"
            "event a Tick()\n");
}

// Control b stays on the form while a is destroyed and loaded again, so a second Loaded for b
// would show that loadform notified the wrong controls.
TEST(VbxRun, EachControlHearsLoadedOnce) {
  RunResult r = vbxrun("loaded", R"(load VXHOSTT.VBX
form 200 100
create vxHOSTT a 10 10 50 20
save loaded.vxf
create vxHOSTT b 10 40 50 20
destroy a
loadform loaded.vxf
)");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "event a Loaded()\n"
            "event b Loaded()\n"
            "event a Changed(0)\n"  // the saved Count replayed
            "event a Loaded()\n");  // the form file's control; b heard it when it was made
}

// The Changed handler sets Count again and so triggers itself. The nesting limit has to stop it
// with an error while leaving the program able to run the next line.
TEST(VbxRun, KeysOfSymbolsLongTextsAndRunawayHandlers) {
  RunResult r = vbxrun("bounds", R"(load VXHOSTT.VBX
form 200 100
create vxHOSTT a 10 10 50 20
key a press .
key a press "#"
set a Caption "a caption longer than any small string buffer"
msg a WM_GETTEXT 100 ""
on a Changed set a Count 1
set a Count 1
get a Count
)");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "error 9: handlers of 'a' nested 64 deep: 'set a Count 1' not run\n");
  std::string changed;
  // Sixty-five events: one from the script's own assignment and 64 from nested handlers. The event
  // at the deepest level is still reported, but its handler is not run.
  for (int i = 0; i <= 64; ++i) changed += "event a Changed(1)\n";
  // The result of 45 is the full length of the caption, which fits within the 100 passed to
  // WM_GETTEXT.
  EXPECT_EQ(r.out,
            "event a Loaded()\n"
            "event a KeyDown(190, 0)\n"  // the key that types '.', not VK_DELETE
            "event a KeyPress(46)\n"
            "event a KeyDown(51, 0)\n"
            "event a KeyPress(35)\n"
            "result = 45\n" +
                changed + "a.Count = 1\n");
}

// A handler's commands run no message loop: the click's release is delivered
// after the press's handlers have finished, not by the property set inside them.
TEST(VbxRun, AClickWhoseHandlerSetsAPropertyKeepsItsEventsInOrder) {
  // The third MouseDown argument is the x position, so a click at 4 5 sets Count to 4, and
  // Changed(4) appears between the press and the release.
  RunResult r = vbxrun("order", R"(load VXHOSTT.VBX
form 200 100
create vxHOSTT a 10 10 50 20
on a MouseDown set a Count $3
on a MouseDown echo down handled
click a 4 5
get a Count
)");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "event a Loaded()\n"
            "event a MouseDown(1, 0, 4, 5)\n"
            "event a Changed(4)\n"
            "down handled\n"
            "event a MouseUp(1, 0, 4, 5)\n"
            "a.Count = 4\n");
}

// Input, timers and paints that a handler causes wait for the outermost line's
// loop: after the handler, never inside it.
TEST(VbxRun, WhatAHandlerCausesWaitsForTheOutermostLine) {
  // The script has two phases: Changed handlers that queue a key, a timer and a paint, then a
  // Painted handler that queues a click. Stopping the timer in between keeps ticks out of the
  // second phase.
  RunResult r = vbxrun("deferred", R"(load VXHOSTT.VBX
form 200 100
create vxHOSTT a 10 10 50 20
set a BackColor 0x0000FF00
paint
on a Changed key a press x
on a Changed set a Timer 100
on a Changed time 250
on a Changed set a BackColor 0x000000FF
on a Changed pixel a 3 3
on a Changed about a
on a Changed echo handled
set a Count 1
set a Timer 0
pixel a 3 3
on a Painted click a 4 5
set a BackColor 0x00FF0000
pixel a 3 3
echo end
)");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "error 13: 'about' runs the dialog's message loop: not inside a handler\n");
  // The pixel read inside the handler still shows the old green because no paint may run there.
  // The same read from the outermost line shows the new colour, after the queued key, tick and
  // paint have been delivered.
  EXPECT_EQ(r.out,
            "event a Loaded()\n"
            "event a Painted()\n"
            "event a Changed(1)\n"
            "a(3,3) = 0x0000FF00\n"  // the handler's own change not painted yet
            "handled\n"
            "event a KeyDown(88, 0)\n"
            "event a KeyPress(120)\n"
            "event a Tick()\n"  // one tick for the 250 ms the handler took
            "event a Painted()\n"
            "a(3,3) = 0x000000FF\n"
            "event a Painted()\n"
            "event a MouseDown(1, 0, 4, 5)\n"  // the paint handler's click, once the paint is over
            "event a MouseUp(1, 0, 4, 5)\n"
            "a(3,3) = 0x00FF0000\n"
            "end\n");
}

}  // namespace
}  // namespace host_test
