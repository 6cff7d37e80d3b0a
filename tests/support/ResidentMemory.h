#pragma once

// The memory of this process that sits in RAM now, in KiB (0 where it cannot be read).
long ResidentKiB();
