// What the program asks of the allocator beyond allocating.
#pragma once

namespace Memory {
/// Hands the pages that freed blocks left empty back to the system. The allocator keeps them for later otherwise, so
/// that a large drawing closed would go on holding its resident memory.
void give_back_freed();
} // namespace Memory
