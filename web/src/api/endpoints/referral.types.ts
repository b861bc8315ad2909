// Records of the referral endpoints.
// Service records are held as sent; only the fields the page reads are named.

export interface ReferralStats {
  totalReferrals: number;
  totalRewardsEarned: number;
  rules: { rewardAmount: number };
}

export interface ReferralRecord {
  id: number;
  refereeNickname: string;
  referrerReward: number;
  conversionStatus: string;
  conversionReward: number;
  createdAt: string;
}

export interface ReferralCode {
  code: string;
}

export interface ReferralEligibility {
  canUse: boolean;
  hoursRemaining?: number;
}

export interface ReferralReward {
  amount?: number;
  credits?: number;
  reward?: number;
}
