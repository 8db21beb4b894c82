// The file open and save dialogs.

#include <cstring>

#include "commdlg_impl.h"

namespace w16::cd {
namespace {

constexpr DWORD kOfnSize = 72;

std::string filter_text(LPCSTR f) {
  std::string s;
  if (!f) return s;
  for (const char* p = f; *p; p += std::strlen(p) + 1) {
    if (!s.empty()) s += '|';
    s += p;
  }
  return s;
}

}  // namespace

// Writes the outputs of a chosen file: lpstrFile (the full path, or for
// several names the directory, a blank and the names), lpstrFileTitle, the
// offsets. Answers 0 or the extended error.
DWORD write_file_result(OPENFILENAME* ofn, const std::string& dir, const std::vector<std::string>& names) {
  if (names.empty()) return FNERR_INVALIDFILENAME;
  std::string full;
  size_t offset;
  if (names.size() == 1) {
    full = dir;
    if (full.back() != '\\') full += '\\';
    offset = full.size();
    full += names[0];
  } else {
    full = dir;
    offset = full.size() + 1;
    for (const std::string& n : names) full += ' ' + n;
  }
  if (full.size() + 1 > ofn->nMaxFile) {
    // The size needed goes into the buffer's first two bytes, when it has them.
    if (ofn->nMaxFile >= 2) {
      WORD need = WORD(full.size() + 1);
      std::memcpy(ofn->lpstrFile, &need, 2);
    }
    return FNERR_BUFFERTOOSMALL;
  }
  std::memcpy(ofn->lpstrFile, full.c_str(), full.size() + 1);
  const std::string& first = names[0];
  size_t dot = first.rfind('.');
  ofn->nFileOffset = UINT(offset);
  ofn->nFileExtension = UINT(dot == std::string::npos ? offset + first.size() : offset + dot + 1);
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle) copy_cut(ofn->lpstrFileTitle, ofn->nMaxFileTitle, first.c_str());
  return 0;
}

namespace {

BOOL run_file(OPENFILENAME* ofn, bool save) {
  set_error(0);
  int rec = record_new(save ? W16_CD_SAVE : W16_CD_OPEN, ofn ? ofn->hwndOwner : HWND(0), ofn ? ofn->Flags : 0);
  auto fail = [rec](DWORD e) {
    set_error(e);
    record_result(rec, FALSE, e);
    return FALSE;
  };
  DWORD injected = 0;
  if (take_queued_error(&injected)) return fail(injected);
  if (!ofn || ofn->lStructSize != kOfnSize) return fail(CDERR_STRUCTSIZE);
  W16CDRECORD* r = record_at(rec);
  copy_cut(r->title, sizeof r->title, ofn->lpstrTitle);
  copy_cut(r->filter, sizeof r->filter, filter_text(ofn->lpstrFilter).c_str());
  r->filter_index = ofn->nFilterIndex;
  copy_cut(r->initial_dir, sizeof r->initial_dir, ofn->lpstrInitialDir);
  if (ofn->lpstrFile && ofn->nMaxFile) {
    std::string start(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));
    copy_cut(r->file, sizeof r->file, start.c_str());
  }
  r->max_file = ofn->nMaxFile;
  r->max_file_title = ofn->nMaxFileTitle;
  if ((ofn->Flags & OFN_ENABLEHOOK) && !ofn->lpfnHook) return fail(CDERR_NOHOOK);
  if (ofn->hwndOwner && !IsWindow(ofn->hwndOwner)) return fail(CDERR_DIALOGFAILURE);
  if (!ofn->lpstrFile || !ofn->nMaxFile) return fail(CDERR_INITIALIZATION);
  if (auto_answer()) {
    Answer a = take_answer();
    if (a.kind != Answer::File) {
      record_result(rec, FALSE, 0);
      return FALSE;
    }
    std::string dir = a.path, name;
    size_t blank = dir.find(' ');
    std::vector<std::string> names;
    if (blank != std::string::npos) {
      std::string rest = dir.substr(blank + 1);
      dir = dir.substr(0, blank);
      size_t i = 0;
      while (i < rest.size()) {
        size_t j = rest.find(' ', i);
        if (j == std::string::npos) j = rest.size();
        if (j > i) names.push_back(rest.substr(i, j - i));
        i = j + 1;
      }
    } else {
      size_t slash = dir.rfind('\\');
      if (slash == std::string::npos) return fail(FNERR_INVALIDFILENAME);
      names.push_back(dir.substr(slash + 1));
      dir = dir.substr(0, slash);
      if (dir.size() == 2 && dir[1] == ':') dir += '\\';
    }
    DWORD e = write_file_result(ofn, dir, names);
    if (e) return fail(e);
    ofn->Flags &= ~DWORD(OFN_READONLY);
    record_result(rec, TRUE, 0);
    return TRUE;
  }
  return fail(CDERR_DIALOGFAILURE);
}

}  // namespace
}  // namespace w16::cd

using namespace w16::cd;

extern "C" {

BOOL GetOpenFileName(OPENFILENAME* lpofn) { return run_file(lpofn, false); }
BOOL GetSaveFileName(OPENFILENAME* lpofn) { return run_file(lpofn, true); }

}  // extern "C"
