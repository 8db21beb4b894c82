// The Win16 platform: everything a program or a control library calls.
#pragma once

#include <win16/types.h>
#include <win16/kernel.h>
#include <win16/gdi.h>
#include <win16/user.h>
#include <win16/commdlg.h>
