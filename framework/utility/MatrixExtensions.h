#pragma once
// CopyTo: copies a two-dimensional array (rows of equal length) element by element into
// another at least as large; a smaller target throws std::out_of_range (program misuse).
#include <cstddef>

template <class Matrix, class Target>
void CopyTo(const Matrix& thisMatrix, Target& toMatrix) {
  for (std::size_t i = 0; i < thisMatrix.size(); ++i)
    for (std::size_t j = 0; j < thisMatrix[i].size(); ++j) toMatrix.at(i).at(j) = thisMatrix[i][j];
}
