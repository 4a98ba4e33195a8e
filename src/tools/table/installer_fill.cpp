/*
 * Completes an InstallerTable in dependent steps: the site and variation already in it give the
 * sight request and mount angles, and these and the positions give the rows.
 */
#include "tools/table/installer_fill.h"

#include "figures/obstruction_masks/obstruction_mask.h"
#include "tools/companion_options/mask_options.h"
#include "tools/companion_options/sun_outage_options.h"
#include "tools/table/installer_rows.h"
#include "tools/table/sight_columns.h"
#include "tools/table/sight_options.h"

namespace arcscope {

void fillInstallerTable(InstallerTable& table, const TableOptions& options,
                        const std::vector<ArcPosition>& positions) {
  refuseCompassMaskWithoutVariation(options.mask, table.variation.defined);
  table.sight = sightRequestFor(options, table.variation.degrees);
  table.mountAngles = tableMountAngles(table.site);
  // With a mask, --visible keeps the rows whose beam clears it.
  const bool masked = hasMask(table.sight.mask);
  // With a mask every row is kept at this point, so that keepClearRows decides by the beam and not
  // by the horizon.
  table.rows =
      installerRows(table.site, positions, table.variation.degrees, options.visibleOnly && !masked);
  if (options.visibleOnly) keepClearRows(table.sight, table.rows);
  table.visibleOnly = options.visibleOnly;
  // One position with elements makes the whole table an element list's; the last such position
  // supplies its moment.
  for (const ArcPosition& position : positions) {
    if (!position.elements) continue;
    table.elements = true;
    table.moment = position.moment;
  }
  table.dishMetres = options.dishMetres.value_or(kDefaultDishMetres);
  table.gigahertz = options.gigahertz.value_or(kDefaultGigahertz);
}

}  // namespace arcscope
