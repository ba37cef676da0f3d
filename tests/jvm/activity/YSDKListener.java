package com.corvale.common.ysdk;

public interface YSDKListener {
    void login();
    void logout();
}
