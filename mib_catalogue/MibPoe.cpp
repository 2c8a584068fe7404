// Power over Ethernet (1.3.6.1.4.1.32473.12.24).
// Tables are numbered in declaration order (MibPoe#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibPoe.h"

// MibPoe#1: 1.3.6.1.4.1.32473.12.24.1, 2 rows; opened by nothing, so its rows are not kept.

// MibPoe#2: 1.3.6.1.4.1.32473.12.24.2.1.1, 5 rows; opened by nothing, so its rows are not kept.

// MibPoe#3: 1.3.6.1.4.1.32473.12.24.3.1.1, 5 rows; opened by nothing, so its rows are not kept.

// MibPoe#4: 1.3.6.1.4.1.32473.12.24.4.1.1, 7 rows; opened by nothing, so its rows are not kept.
