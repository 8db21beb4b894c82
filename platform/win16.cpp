// libwin16.so is the union of the layer libraries; this unit only anchors the target.
extern "C" int w16_platform_abi_version(void) { return 1; }
