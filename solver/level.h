// The difficulty that the reports of the analysis and of the verification show.
#pragma once

namespace tessa {

// 0 to 10, from the size, the cells decided by contradiction, and the share of black cells (0 to 1).
double EstimateLevel(int width, int height, int ContradictionCount, double blackRatio);

}  // namespace tessa
