package com.corvale.unity.listener;

public interface UnityLoginListener {
    void onSuccess(String result);
    void onFailed(String result);
}
