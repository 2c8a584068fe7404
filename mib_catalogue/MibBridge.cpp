// The BRIDGE-MIB base, spanning-tree, forwarding-database and static tables.
// Tables are numbered in declaration order (MibBridge#<n>); tables no command or dialog
// opens keep their number here as a comment and are known to the index only.
#include "mib_catalogue/MibBridge.h"

// MibBridge#1: 1.3.6.1.2.1.17.1.4.1, 5 rows; opened by nothing, so its rows are not kept.

// MibBridge#2: 1.3.6.1.2.1.17, 5 rows; opened by nothing, so its rows are not kept.

// MibBridge#3: 1.3.6.1.2.1.17.2.15.1, 10 rows; opened by nothing, so its rows are not kept.

// MibBridge#4: 1.3.6.1.2.1.17.2, 14 rows; opened by nothing, so its rows are not kept.

// MibBridge#5: 1.3.6.1.2.1.17.4.3.1, 3 rows; opened by nothing, so its rows are not kept.

// MibBridge#6: 1.3.6.1.2.1.17.4.4.1, 2 rows; opened by nothing, so its rows are not kept.

// MibBridge#7: 1.3.6.1.2.1.17.4.4.1, 5 rows; opened by nothing, so its rows are not kept.

// MibBridge#8: 1.3.6.1.2.1.17.4.4.1, 5 rows; opened by nothing, so its rows are not kept.

// MibBridge#9: 1.3.6.1.2.1.17.4.4.1, 3 rows; opened by nothing, so its rows are not kept.

// MibBridge#10: 1.3.6.1.2.1.17.5.1.1, 4 rows; opened by nothing, so its rows are not kept.
