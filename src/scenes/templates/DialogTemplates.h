#pragma once
// Registers the dialogs' templates, which any screen opens by name inside itself: "Prefab/shop"
// with its skin cell "Prefab/cellShopBall", "Prefab/buyitem", "Prefab/setting",
// "Prefab/language" and the rate prompt "Prefab/rate". Called once when the scenes register.
void RegisterDialogTemplates();
