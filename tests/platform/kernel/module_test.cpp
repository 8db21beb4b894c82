/*
 * Follows modules through their life: the running program as a module, a library that is loaded,
 * used, loaded again and unloaded, and loads that fail. The library's own exports report its
 * instance and how often LibMain ran, while a byte in the task data segment shows when WEP ran,
 * since that must be read after the library is gone. Loads and frees have to balance, because WEP
 * runs only when the usage count reaches 0.
 */
#include <win16/ext_kernel.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The count is compared with a value saved earlier, not with a fixed number, because it outlives
// the library and keeps growing with later unloads.
BYTE wep_count() { return static_cast<BYTE*>(w16_task_data_segment())[0x200]; }

TEST(Modules, ProgramIsAModule) {
  HINSTANCE p = w16_start_program(W16_MODULE_RESOURCES, "");
  ASSERT_GE(p, 0x20);
  EXPECT_EQ(GetModuleHandle(nullptr), p);
  EXPECT_EQ(GetModuleHandle("test_kernel"), p);
  EXPECT_EQ(GetModuleHandle("TEST_KERNEL"), p);
  EXPECT_EQ(w16_module_from_address(reinterpret_cast<const void*>(&wep_count)), p);
  char path[512];
  int n = GetModuleFileName(p, path, sizeof path);
  EXPECT_EQ(n, lstrlen(path));
  // The tail compared is 12 characters long, the slash included.
  EXPECT_EQ(std::string(path).substr(std::string(path).size() - 12), "/test_kernel");
  // A buffer of 5 holds 4 characters and the terminator; the result counts the characters only.
  EXPECT_EQ(GetModuleFileName(p, path, 5), 4) << "truncated";
  EXPECT_EQ(GetModuleUsage(p), 1);
  auto proc = reinterpret_cast<FARPROC>(&wep_count);
  EXPECT_EQ(MakeProcInstance(proc, p), proc);
  FreeProcInstance(proc);
  EXPECT_EQ(GetModuleHandle("NOSUCHMODULE"), 0);
}

TEST(Modules, LibraryLoadsWithItsLibMainResourcesAndWep) {
  HINSTANCE program = w16_start_program(W16_MODULE_RESOURCES, "");
  const BYTE weps = wep_count();
  HINSTANCE lib = LoadLibrary("KTEST.DLL");  // found beside the program
  // LoadLibrary has a single result for both outcomes: values below HINSTANCE_ERROR are error
  // codes, the rest are instances.
  ASSERT_GE(lib, HINSTANCE_ERROR);
  EXPECT_NE(lib, program);
  EXPECT_EQ(GetModuleHandle("ktest"), lib);
  EXPECT_EQ(GetModuleHandle("KTEST.DLL"), lib);
  EXPECT_EQ(GetModuleUsage(lib), 1);

  auto instance = reinterpret_cast<HINSTANCE (*)()>(GetProcAddress(lib, "KTESTINSTANCE"));
  auto libmain_calls = reinterpret_cast<int (*)()>(GetProcAddress(lib, "KTESTLIBMAINCALLS"));
  ASSERT_NE(instance, nullptr);
  ASSERT_NE(libmain_calls, nullptr);
  EXPECT_EQ(instance(), lib) << "LibMain got the library's instance";
  EXPECT_EQ(libmain_calls(), 1);
  EXPECT_EQ(GetProcAddress(lib, "NOSUCHENTRY"), nullptr);
  EXPECT_EQ(GetProcAddress(lib, MAKEINTRESOURCE(1)), nullptr);
  EXPECT_EQ(w16_module_from_address(reinterpret_cast<const void*>(instance)), lib);

  // The library's resources are found through its instance, not the program's.
  EXPECT_NE(FindResource(lib, "dllbitmap", RT_BITMAP), 0);
  EXPECT_EQ(FindResource(program, "DLLBITMAP", RT_BITMAP), 0);
  EXPECT_EQ(FindResource(lib, "MONO", RT_BITMAP), 0);
  char buf[32];
  EXPECT_EQ(LoadString(lib, 5, buf, sizeof buf), 16);
  EXPECT_STREQ(buf, "from the library");
  HGLOBAL loaded = LoadResource(lib, FindResource(lib, "DLLBITMAP", RT_BITMAP));
  EXPECT_NE(LockResource(loaded), nullptr);

  // A second load counts up and does not run LibMain again.
  EXPECT_EQ(LoadLibrary("KTEST.DLL"), lib);
  EXPECT_EQ(GetModuleUsage(lib), 2);
  EXPECT_EQ(libmain_calls(), 1);
  // Usage falls from 2 to 1, so the library stays loaded and the function pointers fetched above
  // remain usable.
  FreeLibrary(lib);
  EXPECT_EQ(wep_count(), weps) << "WEP only at the last FreeLibrary";
  EXPECT_EQ(GetModuleUsage(lib), 1);
  FreeLibrary(lib);
  EXPECT_EQ(wep_count(), weps + 1);

  // The handle is stale now, and so is the loaded resource block.
  EXPECT_EQ(GetModuleUsage(lib), 0);
  EXPECT_EQ(GetModuleHandle("KTEST"), 0);
  EXPECT_EQ(FindResource(lib, "DLLBITMAP", RT_BITMAP), 0);
  EXPECT_EQ(GetProcAddress(lib, "KTESTINSTANCE"), nullptr);
  // The block was never released with FreeResource; unloading the library made its handle invalid.
  EXPECT_EQ(GlobalLock(loaded), nullptr);
  FreeLibrary(lib);  // refused quietly
  EXPECT_EQ(wep_count(), weps + 1);

  // Loading again starts the library afresh.
  HINSTANCE again = LoadLibrary("KTEST.DLL");
  ASSERT_GE(again, HINSTANCE_ERROR);
  // The old pointer belongs to the unloaded library, so the entry is looked up again before it is
  // called.
  instance = reinterpret_cast<HINSTANCE (*)()>(GetProcAddress(again, "KTESTINSTANCE"));
  EXPECT_EQ(instance(), again);
  FreeLibrary(again);
}

TEST(Modules, LoadFailuresAnswerWin16ErrorValues) {
  EXPECT_EQ(LoadLibrary("NOSUCH.VBX"), 2);
  EXPECT_EQ(LoadLibrary("/no/such/dir/NOSUCH.VBX"), 2);
  EXPECT_EQ(LoadLibrary(""), 2);
  EXPECT_EQ(LoadLibrary(nullptr), 2);
  // A file that is no shared object.
  std::string self = std::string(std::getenv("VX_SOURCE_DIR") ? std::getenv("VX_SOURCE_DIR") : "/work/main") +
                     "/tests/platform/kernel/test.rc";
  // The file exists but cannot be loaded as a library, which is told apart from a missing file:
  // 11, not 2.
  EXPECT_EQ(LoadLibrary(self.c_str()), 11);
  // LibMain answering 0 fails the load and leaves no module behind.
  EXPECT_EQ(LoadLibrary("KTESTBAD.DLL"), 20);
  EXPECT_EQ(GetModuleHandle("KTESTBAD"), 0);
  // A module left over from the first attempt would give a handle here without running LibMain.
  EXPECT_EQ(LoadLibrary("KTESTBAD.DLL"), 20) << "and fails again";
}

}  // namespace
