// What the matrix operations on BLAS and LAPACK share: OpenBLAS works with a fixed number of threads.
#pragma once

// Gives OpenBLAS its thread count, once, before the first call into it.
void UseFixedBlasThreads();
