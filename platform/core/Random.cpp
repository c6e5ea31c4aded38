/*
 * Steps the seed modulo 2^32 by unsigned wrap-around, then scales it.
 */
#include "platform/core/Random.h"

namespace platform {

std::uint32_t TRandom::Below(std::uint32_t n)
{
    seed_ = seed_ * 134775813u + 1u;
    // The high half of the product is n * seed_ / 2^32 rounded down, hence below n.
    return static_cast<std::uint32_t>((std::uint64_t(n) * seed_) >> 32);
}

} // namespace platform
