// The error table of a failed dialog: extended error -> host error number
// and text, CDERRNUMBER and CDERRTEXT.
#include "file.h"

namespace file {
namespace {

// Translates a common dialog error code into the number and text that show_file reports to the
// host. Both lookups scan the same table through find, and each has its own answer for a code that
// is not listed.
struct ErrorRow {
  DWORD code;
  DWORD number;
  const char* text;
};

// The row with code 0 ends the scan, so 0 itself is never found.
const ErrorRow kErrors[] = {
    {CDERR_INITIALIZATION, 32765, "Common Dialog failed during initialization"},
    {0x0006, 32761, "Common Dialog failed to load a string"},
    {CDERR_LOADRESFAILURE, 32760, "Common Dialog failed to load a resource"},
    {CDERR_LOCKRESFAILURE, 32759, "Common Dialog failed to lock a resource"},
    {CDERR_MEMALLOCFAILURE, 32758, "Common Dialog was unable to allocate memory"},
    {FNERR_SUBCLASSFAILURE, 20478, "Attempt to subclass a listbox failed"},
    {FNERR_INVALIDFILENAME, 20477, "Invalid filename"},
    {FNERR_BUFFERTOOSMALL, 20476, "MaxFileSize property is set too small"},
    {0, 0, nullptr}};

const ErrorRow* find(DWORD code) {
  for (const ErrorRow* r = kErrors; r->code; ++r)
    if (r->code == code) return r;
  return nullptr;
}

}  // namespace

// An unlisted code still yields a number, 32767, while error_text yields null for it.
DWORD error_number(DWORD code) {
  const ErrorRow* r = find(code);
  return r ? r->number : 32767;
}

const char* error_text(DWORD code) {
  const ErrorRow* r = find(code);
  return r ? r->text : nullptr;
}

}  // namespace file

VXAPI DWORD CDERRNUMBER(DWORD code) { return file::error_number(code); }
VXAPI const char* CDERRTEXT(DWORD code) { return file::error_text(code); }
