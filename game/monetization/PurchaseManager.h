#pragma once
// The game's only contact with the in-app purchase service: it registers the eleven products,
// reports when the store is ready, supplies prices, starts purchases and grants what a
// delivered purchase is worth by writing preference entries. It calls back by name on the
// node "GameManager" ("RestoreAds", "Buyhelp", "Failed", "closeWaiting"). Lives on the
// persistent node "PurchaseManager" for the whole run.
#include <memory>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sdk/StoreListener.h"

class PurchaseManager : public ed::Component {
  ED_COMPONENT(PurchaseManager)

 public:
  static inline bool initFinish = false;
  static inline const std::string ADS = "kiwa3_rond_ad";
  static inline const std::string TIPS2 = "kiwa3_rond_tips2";
  static inline const std::string TIPS3 = "kiwa3_rond_tips3";
  static inline const std::string TIPS4 = "kiwa3_rond_tips4";
  static inline const std::string TIPS5 = "kiwa3_rond_tips5";
  static inline const std::string TIPS6 = "kiwa3_rond_tips6";
  static inline const std::string TIPS7 = "kiwa3_rond_tips7";
  static inline const std::string TIPS8 = "kiwa3_rond_tips8";
  static inline const std::string TIPS9 = "kiwa3_rond_tips9";
  static inline const std::string ALLTIP = "kiwa3_rond_alltips";
  static inline const std::string Coins = "kiwa3_rond_coins";
  static inline const std::string payTipName_head = "kiwa3_rond_tips";
  static inline ed::Ref<PurchaseManager> Instance;

  ed::sdk::StoreController* controller = nullptr;
  ed::sdk::StoreExtensions* extensions = nullptr;

  static PurchaseManager* GetInstance();
  static void describe(ed::ClassBuilder<PurchaseManager>& c);
  void awake() override;

  // The hint product whose grant is hint set SET ("kiwa3_rond_tips5" for set 6); empty when no
  // product grants that set (sets 1 and 5).
  static std::string hintProductFor(int set);

  // Restoring purchases in the player's language: the home screen's restore button, and the
  // message of a restore the store could not do.
  static std::string restoreLabel();

  std::string GetPrice(const std::string& productName);
  void Buyproduct(const std::string& productName);
  void Restore();

  // ---- the purchase service's listener operations
  void OnInitializeFailed(ed::sdk::InitializationFailureReason error);
  ed::sdk::PurchaseProcessingResult ProcessPurchase(const ed::sdk::Product& e);
  void OnPurchaseFailed(const ed::sdk::Product& item, ed::sdk::PurchaseFailureReason r);
  void OnInitialized(ed::sdk::StoreController* controller, ed::sdk::StoreExtensions* extensions);

 private:
  class Listener;
  void grant(const std::string& productId);
  std::shared_ptr<Listener> listener_;
};
