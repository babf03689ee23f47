#pragma once
// The deployment's settings of the ad service, the store pages, the cloud saves and the
// analytics: this build's defaults, each of which a key of the settings store can replace (the
// keys are listed in ServiceSettings.cpp). Read by the ad wrapper, the cloud sync and the
// analytics when they wake; a plain value.
#include <string>

struct ServiceSettings {
  // The application and its ad units at the ads service.
  std::string adsAppId = "quellzor-house-app";
  std::string bannerUnitId = "quellzor-banner";
  std::string interstitialUnitId = "quellzor-interstitial";
  std::string itemUnitId = "quellzor-item";
  std::string forGoldUnitId = "quellzor-for-gold";
  std::string loginRateUnitId = "quellzor-login-rate";
  std::string shopGoldUnitId = "quellzor-shop-gold";
  // The game's own store listing (rating) and the maker's list of games.
  std::string storePage = "https://play.google.com/store/apps/details?id=org.quellzor.game";
  std::string makerPage = "https://play.google.com/store/apps/developer?id=Quellzor";
  // The cloud saved games: the application's package id (the saved game is "<id>.Data") and the
  // leaderboards of the endless best score and of the total stars.
  std::string packageId = "org.quellzor.game";
  std::string leaderboardId = "quellzor-endless-best";
  std::string starsLeaderboardId = "quellzor-total-stars";
  // The analytics SDK's application key and distribution channel.
  std::string analyticsAppKey = "quellzor-analytics-key";
  std::string analyticsChannel = "Google Play";

  /// The defaults with every value the settings store holds put in their place; an empty stored
  /// value is ignored with a log line (an empty id would stop that service).
  static ServiceSettings Load();
};
