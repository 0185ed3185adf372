/*
 * On x86 builds, clears the upper vector halves only where the processor reports AVX, checked once
 * per process; on other builds it does nothing.
 */
#include "forms/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace forms {

#if defined(__x86_64__) || defined(__i386__)
namespace {

__attribute__((target("avx"))) void zero_upper_halves() { _mm256_zeroupper(); }

}  // namespace

void clear_wide_vector_state() {
    static const bool has_avx = __builtin_cpu_supports("avx");
    if (has_avx) zero_upper_halves();
}
#else
void clear_wide_vector_state() {}
#endif

}  // namespace forms
