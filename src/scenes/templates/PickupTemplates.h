#pragma once
// Registers the pickup templates: the three lasers, the extra-ball pickup and the spinner.
void RegisterPickupTemplates();
