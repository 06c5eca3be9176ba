#pragma once

namespace tempovane {

// Registers how assistive technology sees our components where the
// platform's view of their base classes falls short: links and read-only
// fields. Registers once however often it is called.
void exposeComponentsToAccessibility();

} // namespace tempovane
