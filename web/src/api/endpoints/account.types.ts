// Records of the account endpoints.
// Service records are held as sent; only the fields the page reads are named.

export interface UserProfile {
  account?: number;
  extra_account?: number;
  nick_name?: string;
  gender?: number;
  email?: string;
  phone?: string;
  avatar?: string;
  member_level?: number;
  app_account_status?: string;
  app_will_delete_at?: string | number | null;
}

export interface UserBindings {
  apple: boolean;
}
