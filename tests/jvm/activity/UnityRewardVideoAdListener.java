package com.corvale.unity.ad;

public interface UnityRewardVideoAdListener {
    void onAdStartLoad();
    void onAdLoad();
    void onVideoCached();
    void onAdEcpm(float ecpm);
    void onExtras(Object extras);
    void onAdShow();
    void onAdVideoClick();
    void onVideoComplete();
    void onRewardVerify(boolean result);
    void onRewardSuccess(String result);
    void onRewardFail();
    void onAdClose();
    void onAdError(int code, String errorMsg);
}
