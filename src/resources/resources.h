// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Registers the windows' pictures under ":/pictures/"; a static library's resources
/// are not registered on their own. Safe to call any number of times.
void initResources();
