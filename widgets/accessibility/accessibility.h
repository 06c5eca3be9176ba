#pragma once

namespace tempovane {

// Registers how assistive technology sees our components and the platform's
// where its view falls short: links, fields, spin fields, drop-down lists,
// captions, push buttons, groups, click areas and plain windows. Registers
// once however often it is called.
void exposeComponentsToAccessibility();

} // namespace tempovane
