// Win16 KERNEL.
#pragma once

#include <win16/types.h>
