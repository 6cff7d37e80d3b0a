#pragma once

// The memory of this process that sits in RAM now, in KiB (0 where it cannot be read).
long ResidentKiB();

// What the allocator has handed out and not had back, in KiB (0 where it cannot be read): what a
// leak grows, whatever the allocator keeps freed for reuse or gives back to the system.
long AllocatedKiB();
