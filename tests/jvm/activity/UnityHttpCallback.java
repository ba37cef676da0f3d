package com.corvale.unity.listener;

public interface UnityHttpCallback {
    void onSuccess(String result);
    void onFailed(String result);
}
