// Win16 GDI.
#pragma once

#include <win16/types.h>
