import type { DesktopTexts } from "../../texts";

// The account centre's own texts: the membership panel, web billing, sign-out and deletion.
export default {
  desktop: {
    account: {
      version: "{{name}} {{version}} · {{platform}}",
      clearFailed: "Could not clear the session.",
    },
    common: {
      disconnect: "Sign out",
    },
    store: {
      title: "Membership & credits",
      websiteBadge: "Sorvanta web",
      directDesc: "Manage membership and credits on the Sorvanta website in the direct edition.",
      manageWeb: "Manage on web",
      shared: "Membership, projects, and credits are shared with mobile and web.",
      appStoreBadge: "In-app store",
      appStoreDesc:
        "Subscribe or add credits with secure in-app billing. The store supplies your local price.",
      restore: "Restore purchases",
      restoring: "Restoring…",
      loading: "Loading in-app products",
      subscriptions: "Membership",
      credits: "Credit packs",
      perMonth: "/ month",
      buy: "Buy",
      buying: "Working…",
      active: "Current",
      points_one: "{{count}} credit",
      points_other: "{{count}} credits",
      purchaseSuccess: "Purchase confirmed. Your account is updated.",
      restoreSuccess_one: "Restored {{count}} subscription.",
      restoreSuccess_other: "Restored {{count}} subscriptions.",
      restoreNone: "No restorable subscription was found.",
      deferred: "This purchase is awaiting approval.",
      unavailable: "In-app purchases are unavailable on this computer.",
      verificationPending:
        "The store may have accepted the payment, but delivery is not complete. For membership, use Restore Purchases; for credits, retry the same pack.",
      catalogFailed: "Could not load products from the in-app store.",
      purchaseFailed: "The purchase did not complete. You were not charged.",
      restoreFailed: "Could not restore purchases.",
      retry: "Retry",
      secure:
        "The store handles payment. Sorvanta verifies delivery before closing the transaction.",
    },
    storeWeb: {
      opening: "Opening website account management…",
      manualHint:
        "The website opens without your desktop session. Sign in there to manage membership or credits.",
      manualAction: "Sign in on the website to top up",
      authRequired: "Sign in before opening website account management.",
      authExpired: "Your sign-in could not be verified. Sign in again and retry.",
      network: "Could not reach website account management. Check your connection and retry.",
      browserFailed: "Could not open your browser. Check your default browser and retry.",
      untrustedLink: "The website link could not be verified. Update the app or contact support.",
      unavailable: "Website account management is unavailable. Try again later.",
    },
    accountDeletion: {
      action: "Delete Sorvanta account",
      title: "Delete your Sorvanta account",
      description:
        "This affects Sorvanta only. Your shared Veltrop sign-in and accounts in other products remain active. You have 7 days to cancel; after that, Sorvanta access is disabled and the Sorvanta account is retained only as a soft-deleted record.",
      subscriptionNotice:
        "Active subscriptions are not cancelled automatically. Manage them through the store or payment provider where you subscribed.",
      typeToConfirm: "Type {{token}} to schedule deletion.",
      invalidConfirmation: "Type {{token}} exactly to continue.",
      keepAccount: "Keep Sorvanta",
      scheduleAction: "Schedule deletion",
      pendingTitle: "Sorvanta deletion scheduled",
      pendingDescription: "It will take effect on {{date}}. You can cancel before then.",
      cancelDeletion: "Cancel deletion",
      cancelledNotice: "Sorvanta deletion cancelled.",
      error: "Could not update Sorvanta account deletion.",
    },
  },
} satisfies DesktopTexts;
