package com.corvale.unity.listener;

public interface UnityPersonGuideListener {
    void onAgree();
    void onDisagree();
}
