// Win16 USER.
#pragma once

#include <win16/types.h>
